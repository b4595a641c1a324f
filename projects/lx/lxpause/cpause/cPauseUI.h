#pragma once
// The pause's settings page ("settings", "advanced", "info"), its range editing with the
// duration and match-frame texts, the "paused" status of the current frame, and its two
// timeline events: the pause itself and a marker named with the time code at which the
// paused clip ends.
#include "LXFrameRangeUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cPauseUI : public LXFrameRangeUI {
    LX_UI_CLASS_IDENTITY(cPauseUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void setCurrentFrame(int frame) override;
    void onParamChange(const std::wstring& key) override;
    void publishTimelineEvents(tplugin::tTimeLineEventList& events, bool& flag) override;

private:
    void addSettingsControls(LXPage& page);
    void addAdvancedControls(LXPage& page);
    // The out-before-in correction, the length text and the match-frame time code: where
    // the source clip ends once the pause has held it.
    void updateRange();
};

} // namespace allplugins
