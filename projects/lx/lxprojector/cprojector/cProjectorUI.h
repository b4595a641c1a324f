#pragma once
// The projector's settings page: weave, lamp flicker and the two jitter cycles, the gate
// region's corner pads on a second tab, and an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cProjectorUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cProjectorUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void buildPage(LXPage& page);
};

} // namespace allplugins
