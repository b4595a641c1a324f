#pragma once
// Keyboard state and the system beep, as the host provides them. The host (or a test)
// installs hooks; without a hook no key is held and a beep does nothing.
#include "torvane/Export.h"

namespace lxos {

enum class eKey { Control, Shift, F9, F11, X, Z };

using tKeyStateHook = bool (*)(eKey key);
using tBeepHook = void (*)();

TORVANE_API bool isKeyDown(eKey key);
TORVANE_API void setKeyStateHook(tKeyStateHook hook);

TORVANE_API void beep();
TORVANE_API void setBeepHook(tBeepHook hook);

} // namespace lxos
