#pragma once
// The mosaic effect fills each rectangular tile with the colour at the tile's centre, lit
// by a round lamp that falls off towards the tile's edges, and mixes the tiles with the
// untouched picture. Tiles are counted from the top-left corner; the tile width is a
// fraction of the frame width that does not depend on the frame size.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cMosaicRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cMosaicRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
};

} // namespace allplugins
