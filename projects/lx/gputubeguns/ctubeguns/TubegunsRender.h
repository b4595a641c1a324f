#pragma once
// The tube-gun render object: the family render call with its own two shaders, no
// frame-rate meter, and the output cleared unless the host asks to keep the input.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cTubegunsRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cTubegunsRender)

protected:
    const char* vertexShaderText() const override;
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
    void chooseCallSettings() override;
};

} // namespace allplugins
