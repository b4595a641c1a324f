#pragma once
// The GPU sharpen effect adds to each pixel eight times its difference from the mean of
// eight neighbours at a chosen distance, blended with the unsharpened pixel by a strength.
#include "LXGpuEffectRender.h"
#include "LXGpuRenderer.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cSharpenRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cSharpenRender)

protected:
    std::unique_ptr<OpenglRenderer> createRenderer() override;
    const char* fragmentShaderText() const override;
};

class MyRenderer : public LXGpuRenderer {
protected:
    void setEffectUniforms() override;
};

} // namespace allplugins
