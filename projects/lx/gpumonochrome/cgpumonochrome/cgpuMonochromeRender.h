#pragma once
// The monochrome effect writes one grey value into red, green and blue (a luma, one
// channel or the mean, as the page chooses) and makes every pixel opaque.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cgpuMonochromeRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cgpuMonochromeRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
    bool readsFrameAtOwnPixel() const override { return true; }
};

} // namespace allplugins
