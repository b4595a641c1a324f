#pragma once
// The pencil sketch effect turns the picture into a drawing on light paper: a 3 x 3 edge
// filter makes dark strokes on white, the picture shows where it is brighter than the
// stroke; options are a colored pencil mode, a contrast about a paper grey of 0.62 and a
// wash of the picture's blurred colours laid over the drawing.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cTestBedRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(cTestBedRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
};

} // namespace allplugins
