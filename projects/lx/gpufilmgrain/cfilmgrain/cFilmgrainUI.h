#pragma once
// Settings page of the film grain effect: the GPU family page with the grain strength and
// the monochrome toggle.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cFilmgrainUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cFilmgrainUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"Filmgrain"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
