#pragma once
// Settings page of the scanlines effect: the GPU family page with two sliders.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cScanlinesUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cScanlinesUI)

protected:
    std::wstring pageTitle() const override { return L"Scanlines"; }
    void addEffectControls(tplugin::iUiBuilder& builder) override;
};

} // namespace allplugins
