#pragma once
// The viewfinder's settings page: a "layout" tab with the brackets' size and opacity, the REC light, tape and
// battery marks, the look and the clock's start time and 12/24-hour form, and an "info" tab. The page has no
// reactions of its own.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cCamcorderUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cCamcorderUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void addBracketControls(LXPage& page);
    void addIndicatorControls(LXPage& page);
    void addClockControls(LXPage& page);
};

} // namespace allplugins
