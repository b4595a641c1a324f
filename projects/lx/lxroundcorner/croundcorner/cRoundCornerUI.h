#pragma once
// The rounded corners' settings page: radius, facets and softness, the four corner
// toggles, the two corner handles and the pan handle, and an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cRoundCornerUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cRoundCornerUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void buildPage(LXPage& page);
};

} // namespace allplugins
