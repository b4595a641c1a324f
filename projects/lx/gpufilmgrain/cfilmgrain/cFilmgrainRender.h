#pragma once
// The film grain effect adds noise that moves from frame to frame: each of red, green and
// blue moves by up to half the grain amount either way, by a hash of the pixel position
// and a number drawn anew for every frame; in the monochrome mode the three move alike.
#include "LXGpuEffectRender.h"
#include "LXGpuRenderer.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cFilmgrainRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cFilmgrainRender)

protected:
    std::unique_ptr<OpenglRenderer> createRenderer() override;
    const char* fragmentShaderText() const override;
};

class MyRenderer : public LXGpuRenderer {
protected:
    void setEffectUniforms() override;
};

} // namespace allplugins
