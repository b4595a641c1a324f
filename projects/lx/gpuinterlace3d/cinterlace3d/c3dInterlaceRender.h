#pragma once
// The stereo line interlace keys out every other line: rows that are not kept become
// transparent black, so that two layers (odd lines, even lines) stack into a
// line-interlaced stereo picture. Row 0 is the top row; "keep ODD lines" keeps rows 0, 2,
// 4, ... The render call clears the output to transparent black before the shader's
// picture is laid over it, so the keyed rows do not show the input through.
#include "LXGpuEffectRender.h"
#include "LXGpuRenderer.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class c3dInterlaceRender : public LXGpuEffectRender {
    LX_RENDER_CLASS_IDENTITY(c3dInterlaceRender)

protected:
    std::unique_ptr<OpenglRenderer> createRenderer() override;
    const char* fragmentShaderText() const override;
    void chooseCallSettings() override;
};

class MyRenderer : public LXGpuRenderer {
protected:
    void setEffectUniforms() override;
};

} // namespace allplugins
