#pragma once
// The stereo line interlace keys out every other line: rows that are not kept become
// transparent black, so that two layers (odd lines, even lines) stack into a
// line-interlaced stereo picture. Row 0 is the top row; "keep ODD lines" keeps rows 0, 2,
// 4, ... The render call clears the output to transparent black before the shader's
// picture is laid over it, so the keyed rows do not show the input through.
#include "LXGpuFamily.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class c3dInterlaceRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(c3dInterlaceRender)

protected:
    const char* fragmentShaderText() const override;
    void setEffectUniforms(LXGpuRenderer& renderer) const override;
    void chooseCallSettings() override;
};

} // namespace allplugins
