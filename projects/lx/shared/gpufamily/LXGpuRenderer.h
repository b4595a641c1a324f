#pragma once
// The renderer of every GPU shader plug-in, made by the family render class for each call.
// Its OpenGL pass is the family draw: model-view identity, light 0 at (1, 0.5, 1, 0), the
// frame (the output, which holds the input at this point) uploaded and enabled as
// texture 0 (sampled texel by texel for a member that reads it only at its own pixel), the
// member's uniforms (LXGpuEffectRender::setEffectUniforms), then one white
// opaque rectangle of the frame's size with the whole texture, which covers the viewport
// so that every pixel runs the fragment shader. A member with a first pass has the same
// rectangle drawn with that pass's program into a float picture first.
#include <string>

#include "LXGpuParameters.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

class FloatPassTarget;
class LXGpuEffectRender;

class LXGpuRenderer final : public OpenglRenderer, public LXGpuParameters {
public:
    // withPass2D gives the variant whose (empty) 2-D pass also runs.
    LXGpuRenderer(const LXGpuEffectRender& effect, bool withPass2D);

    void doOpenglDrawing() override;

    // For the member's uniforms: the reads of the frame's parameter set (LXGpuParameters),
    // and "_width" and "_height" as the frame size in pixels.
    void setFrameSizeUniforms();

private:
    void beginFamilyDraw();
    void drawFullFrame();
    // Draws the first pass into target with its own program and leaves the member's
    // program current; false when the target could not be drawn in.
    bool drawFirstPass(const char* shaderText, FloatPassTarget& target);

    const LXGpuEffectRender& m_Effect;
};

} // namespace allplugins
