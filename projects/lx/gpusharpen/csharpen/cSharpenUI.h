#pragma once
// Settings page of the GPU sharpen effect: the GPU family page with the sampling width and
// the strength.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cSharpenUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cSharpenUI)

protected:
    std::wstring pageTitle() const override { return L"gpuSharpen"; }
    void addEffectControls(tplugin::iUiBuilder& builder) override;
};

} // namespace allplugins
