#pragma once
// Settings page of the GPU channel solo: the GPU family page with one radio group (blue,
// green, red, bypass) over a white ground; its three colour bars come after the info
// labels.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cSoloRGBUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(cSoloRGBUI)

protected:
    std::wstring pageTitle() const override { return L"SoloRGB"; }
    void addEffectControls(tplugin::iUiBuilder& builder) override;
    void addControlsAfterInfoLabels(tplugin::iUiBuilder& builder) override;
};

} // namespace allplugins
