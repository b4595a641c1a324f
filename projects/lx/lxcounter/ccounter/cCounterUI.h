#pragma once
// The counter's user-interface object.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cCounterUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cCounterUI)
};

} // namespace allplugins
