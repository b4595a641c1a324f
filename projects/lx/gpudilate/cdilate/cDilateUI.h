#pragma once
// Settings page of the dilate effect: the GPU family page with one slider, the spacing of
// the neighbourhood.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cDilateUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cDilateUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"Dilate"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
