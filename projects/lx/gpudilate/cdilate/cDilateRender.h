#pragma once
// The dilate effect grows the bright parts of the picture: every output pixel is the
// per-channel maximum of a 3 x 3 neighbourhood whose spacing the user sets; the output is
// opaque.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cDilateRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cDilateRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
    bool runsPass2D() const override { return true; }
};

} // namespace allplugins
