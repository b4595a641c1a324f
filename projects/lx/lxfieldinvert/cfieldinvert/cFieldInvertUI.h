#pragma once
// Settings page of the field inverter: temporal, spatial or both, and an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cFieldInvertUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cFieldInvertUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
};

} // namespace allplugins
