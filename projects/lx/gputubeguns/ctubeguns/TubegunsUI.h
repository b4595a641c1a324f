#pragma once
// The tube-gun settings page: three tabs ("position" with the three channel pads and their
// reset buttons, "rotate & scale" with the rotation and scale sliders, the scale nudges
// and their reset buttons, and "info"), and the buttons' actions. Reset buttons act only
// while Control is held; holding Shift during any change also refreshes the monitor.
#include <string>

#include "module/LXClassRegistration.h"
#include "tplugin/iUiBuilder.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cTubegunsUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cTubegunsUI)

public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;

private:
    void addFrameAndTabs(tplugin::iUiBuilder& builder);
    void addRotateAndScaleControls(tplugin::iUiBuilder& builder);
    void addInfoLabels(tplugin::iUiBuilder& builder);
    void addResetButtons(tplugin::iUiBuilder& builder);
    void addChannelPads();
    void addHelpLabels(tplugin::iUiBuilder& builder);
    void addChannelColourBoxes(tplugin::iUiBuilder& builder);

    // The Control-held resets; false when the key is none of them.
    bool applyReset(const std::wstring& key);
    // The scale nudges, which act whatever keys are held; false when the key is none.
    bool applyNudge(const std::wstring& key);
};

} // namespace allplugins
