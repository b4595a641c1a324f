#pragma once
// Settings page of the colour matrix: the GPU family page (without the info logo) with a
// 3 x 3 grid of coefficient sliders framed by red, green and blue bars, a pre-gamma slider
// at its left and a post-gamma slider at its right.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cMatrixRGBUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cMatrixRGBUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"gpuMatrixRGB"); }
    bool showsInfoLogo() const override { return false; }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
