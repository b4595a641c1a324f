#pragma once
// Settings page of the pencil sketch effect: the GPU family page (master tab key "AAA",
// caption "Pencil") with the line thickness, the colour wash, the contrast and the
// colored pencil mode with its colour.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cTestBedUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cTestBedUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"Pencil", L"AAA"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
