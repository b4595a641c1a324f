#pragma once
// The tube-gun render object: the family render call with its own two shaders, no
// frame-rate meter, and the output cleared unless the host asks to keep the input.
#include "LXGpuEffectRender.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cTubegunsRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cTubegunsRender)

protected:
    std::unique_ptr<OpenglRenderer> createRenderer() override;
    const char* vertexShaderText() const override;
    const char* fragmentShaderText() const override;
    void chooseCallSettings() override;
};

} // namespace allplugins
