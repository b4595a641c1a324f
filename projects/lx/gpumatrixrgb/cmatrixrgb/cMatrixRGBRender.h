#pragma once
// The colour matrix mixes the three colour channels through a 3 x 3 matrix between two
// gamma stages: channels raised to 1 / pre-gamma, the matrix product, results raised to
// 1 / post-gamma; every pixel comes out opaque. Its render call keeps the frame-rate
// meter off, and its renderer is the variant with the (empty) 2-D pass.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cMatrixRGBRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cMatrixRGBRender)

protected:
    const char* vertexShaderText() const override;
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
    bool readsFrameAtOwnPixel() const override { return true; }
    bool runsPass2D() const override { return true; }
    void chooseCallSettings() override;
};

} // namespace allplugins
