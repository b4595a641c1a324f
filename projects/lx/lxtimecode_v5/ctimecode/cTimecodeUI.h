#pragma once
// Settings page of the time-code burn-in: four tabs (time codes and texts; logos; sizes, studio-text colour and
// positions; information) and the five position pads of the burnt-in elements.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cTimecodeUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cTimecodeUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void addTimeCodeTab(LXPage& page);
    void addLogoTab(LXPage& page);
    void addMoreTab(LXPage& page);
    void addPads(LXPage& page);
};

} // namespace allplugins
