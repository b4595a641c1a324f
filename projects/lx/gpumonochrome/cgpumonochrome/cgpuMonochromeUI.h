#pragma once
// Settings page of the monochrome effect: the GPU family page with one radio group of
// seven conversions (two lumas, one channel, the plain mean, or none).
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cgpuMonochromeUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cgpuMonochromeUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"gpuMonochrome"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
