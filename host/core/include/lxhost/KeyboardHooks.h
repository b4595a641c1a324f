#pragma once
// The host's keyboard and beep for plug-ins: keys the user holds down for a whole run
// (--key) and a count of beeps. Installed into the process's key-state and beep hooks.
#include <optional>
#include <string>

#include "lxos/KeyState.h"

namespace lxhost {

class KeyboardHooks {
public:
    // Installs the hooks with no key held; the destructor removes them.
    KeyboardHooks();
    ~KeyboardHooks();
    KeyboardHooks(const KeyboardHooks&) = delete;
    KeyboardHooks& operator=(const KeyboardHooks&) = delete;

    void hold(lxos::eKey key, bool down = true);
    void releaseAll();
    bool isHeld(lxos::eKey key) const;
    int beeps() const;

    // "Control", "Shift", "F9", "F11", "X", "Z" (any letter case; "Ctrl" too).
    static std::optional<lxos::eKey> parseKeyName(const std::string& name);
    static std::string keyNames();
};

} // namespace lxhost
