#pragma once
// The bloom effect makes bright parts of the picture glow: each pixel sums a square grid
// of samples around it, adds a fraction of that sum squared to itself, desaturates the
// glow in part and mixes it with the unprocessed picture. The output is opaque.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

// The page's range of passes. The renderer keeps a stored value within it: the grid has
// (2n)^2 samples a pixel, so a value far above it would stall the render.
inline constexpr int kBloomMaxPasses = 25;

class cgpuBloomRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cgpuBloomRender)

protected:
    const char* fragmentShaderText() const override;
    const char* firstPassShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
};

} // namespace allplugins
