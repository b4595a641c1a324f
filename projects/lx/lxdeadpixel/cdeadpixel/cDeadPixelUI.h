#pragma once
// The dead-pixel repair's settings page: eight coloured pointers placed on the monitor
// (with a magnifier while F11 or Z is held), an enable toggle for each, and for each half
// of the pointers a 5 x 3 grid of toggles choosing further pixels to fill. The enable
// toggles' captions follow their states each time the host reports the current frame.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cDeadPixelUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cDeadPixelUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void setCurrentFrame(int frame) override;

private:
    void buildPage(LXPage& page);
    void writeInfoTexts();
};

} // namespace allplugins
