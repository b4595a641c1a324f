#pragma once
// The GPU sharpen effect adds to each pixel eight times its difference from the mean of
// eight neighbours at a chosen distance, blended with the unsharpened pixel by a strength.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cSharpenRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cSharpenRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
};

} // namespace allplugins
