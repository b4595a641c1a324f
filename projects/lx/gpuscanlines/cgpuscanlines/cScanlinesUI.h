#pragma once
// Settings page of the scanlines effect: the GPU family page with two sliders.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cScanlinesUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cScanlinesUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"Scanlines"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
