#pragma once
// The GPU channel solo shows one colour channel as a grey picture (red before green before
// blue when the host holds several), or passes the colours; every pixel comes out opaque.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cSoloRGBRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cSoloRGBRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
    bool readsFrameAtOwnPixel() const override { return true; }
};

} // namespace allplugins
