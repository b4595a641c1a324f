#pragma once
// The dilate effect grows the bright parts of the picture: every output pixel is the
// per-channel maximum of a 3 x 3 neighbourhood whose spacing the user sets; the output is
// opaque.
#include "LXGpuEffectRender.h"
#include "LXGpuRenderer.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cDilateRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cDilateRender)

protected:
    std::unique_ptr<OpenglRenderer> createRenderer() override;
    const char* fragmentShaderText() const override;
};

// The variant that also runs the (empty) 2-D pass.
class MyRenderer : public LXGpuRenderer {
public:
    MyRenderer() : LXGpuRenderer(true) {}

protected:
    void setEffectUniforms() override;
};

} // namespace allplugins
