#pragma once
// The scanlines effect darkens and brightens the picture in a sine pattern of horizontal
// lines: every colour channel is multiplied by 1 - sin(t x lines) / strength, t running
// from 0 at the top row to 1 at the bottom.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cScanlinesRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cScanlinesRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
    bool readsFrameAtOwnPixel() const override { return true; }
};

} // namespace allplugins
