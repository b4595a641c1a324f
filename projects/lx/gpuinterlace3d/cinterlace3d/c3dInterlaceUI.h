#pragma once
// Settings page of the stereo line interlace: the GPU family page with one radio pair,
// keep the odd or the even lines.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class c3dInterlaceUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(c3dInterlaceUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"3DInterlace"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
