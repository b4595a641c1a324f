#pragma once
// Settings page of the channel solo: four radios (red, green, blue, bypass) over colour
// strips, and an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cSoloRGBUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cSoloRGBUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
};

} // namespace allplugins
