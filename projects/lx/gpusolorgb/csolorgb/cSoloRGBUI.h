#pragma once
// Settings page of the GPU channel solo: the GPU family page with one radio group (blue,
// green, red, bypass) over a white ground; its three colour bars come after the info
// labels.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cSoloRGBUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cSoloRGBUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"SoloRGB"); }
    void addEffectControls(LXPage& page) override;
    void addControlsAfterInfoLabels(LXPage& page) override;
};

} // namespace allplugins
