#pragma once
// The renderer of every GPU shader plug-in (the base of each member's MyRenderer). Its
// OpenGL pass is the family draw: model-view identity, light 0 at (1, 0.5, 1, 0), the
// frame (the output, which holds the input at this point) uploaded and enabled as
// texture 0, the member's uniforms, then one white opaque rectangle of the frame's size
// with the whole texture, which covers the viewport so that every pixel runs the
// fragment shader.
#include "render/OpenglRenderer.h"

namespace allplugins {

class LXGpuRenderer : public OpenglRenderer {
public:
    // The GPU variant draws with OpenGL only; withPass2D gives the variant whose 2-D pass
    // also runs (and draws nothing unless the member overrides render2D).
    explicit LXGpuRenderer(bool withPass2D = false);

    void doOpenglDrawing() override;

protected:
    // Reads the member's parameters and sets its uniforms.
    virtual void setEffectUniforms() = 0;

    // Pieces of the family draw, for members that arrange their own.
    void beginFamilyDraw();
    void drawFullFrame();
    // "_width" and "_height" as the frame size in pixels.
    void setFrameSizeUniforms();
    // Reads of the frame's parameter set that answer the fallback without one.
    float parameterFloat(const wchar_t* key, float fallback) const;
    bool parameterBool(const wchar_t* key, bool fallback) const;
};

} // namespace allplugins
