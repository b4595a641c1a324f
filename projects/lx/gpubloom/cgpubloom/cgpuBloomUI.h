#pragma once
// Settings page of the bloom effect: the GPU family page with the glow strength, the mix,
// the number of passes, the blur and the chroma level of the glow.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cgpuBloomUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cgpuBloomUI)

protected:
    std::vector<PageTab> pageTabs() const override { return familyTabs(L"Bloom"); }
    void addEffectControls(LXPage& page) override;
};

} // namespace allplugins
