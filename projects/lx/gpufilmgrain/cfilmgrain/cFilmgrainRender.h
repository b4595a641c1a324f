#pragma once
// The film grain effect adds noise that moves from frame to frame: each of red, green and
// blue moves by up to half the grain amount either way, by a hash of the pixel position
// and a number drawn anew for every frame; in the monochrome mode the three move alike.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cFilmgrainRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cFilmgrainRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
    bool readsFrameAtOwnPixel() const override { return true; }
};

} // namespace allplugins
