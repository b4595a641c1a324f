#pragma once
// The tube-gun settings page: the GPU family page with three tabs ("position" with the
// three channel pads and their reset buttons, "rotate & scale" with the rotation and scale
// sliders, the scale nudges and their reset buttons, and "info"), and the buttons'
// actions. Reset buttons act only while Control is held; holding Shift during any change
// also refreshes the monitor.
#include <string>

#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cTubegunsUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cTubegunsUI)

public:
    void onParamChange(const std::wstring& key) override;

protected:
    std::vector<PageTab> pageTabs() const override;
    // The rotation and scale sliders and the scale nudges of the second tab.
    void addEffectControls(LXPage& page) override;
    // The reset buttons, the channel pads, the reset help and the channel colour boxes.
    void addControlsAfterInfoLabels(LXPage& page) override;

private:
    void addResetButtons(LXPage& page);
    void addChannelPads(LXPage& page);
    void addHelpLabels(LXPage& page);
    void addChannelColourBoxes(LXPage& page);

    // The Control-held resets; false when the key is none of them.
    bool applyReset(const std::wstring& key);
    // The scale nudges, which act whatever keys are held; false when the key is none.
    bool applyNudge(const std::wstring& key);
};

} // namespace allplugins
