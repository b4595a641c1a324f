#pragma once
// The mosaic effect fills each rectangular tile with the colour at the tile's centre, lit
// by a round lamp that falls off towards the tile's edges, and mixes the tiles with the
// untouched picture. Tiles are counted from the top-left corner; the tile width is a
// fraction of the frame width that does not depend on the frame size.
#include "LXGpuEffectRender.h"
#include "LXGpuRenderer.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cMosaicRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cMosaicRender)

protected:
    std::unique_ptr<OpenglRenderer> createRenderer() override;
    const char* fragmentShaderText() const override;
};

class MyRenderer : public LXGpuRenderer {
protected:
    void setEffectUniforms() override;
};

} // namespace allplugins
