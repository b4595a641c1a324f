#pragma once
// Settings page of the mosaic effect: the GPU family page with the tile size, the lamp
// position and shape, the light boost, the effect strength and the full-alpha toggle.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cMosaicUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cMosaicUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"gpuMosaic"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
