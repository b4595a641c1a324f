#pragma once
// The monochrome effect writes one grey value into red, green and blue (a luma, one
// channel or the mean, as the page chooses) and makes every pixel opaque.
#include "LXGpuEffectRender.h"
#include "LXGpuRenderer.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cgpuMonochromeRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cgpuMonochromeRender)

protected:
    std::unique_ptr<OpenglRenderer> createRenderer() override;
    const char* fragmentShaderText() const override;
};

class MyRenderer : public LXGpuRenderer {
protected:
    void setEffectUniforms() override;
};

} // namespace allplugins
