#pragma once
// Settings page of the stereo line interlace: the GPU family page with one radio pair,
// keep the odd or the even lines.
#include "LXGpuEffectUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class c3dInterlaceUI : public LXGpuEffectUI {
    LX_UI_CLASS_IDENTITY(c3dInterlaceUI)

protected:
    std::wstring pageTitle() const override { return L"3DInterlace"; }
    void addEffectControls(tplugin::iUiBuilder& builder) override;
};

} // namespace allplugins
