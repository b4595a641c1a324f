#pragma once
// Settings page of the GPU sharpen effect: the GPU family page with the sampling width and
// the strength.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cSharpenUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cSharpenUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"gpuSharpen"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
