#pragma once
// The render class of every GPU shader plug-in. Each render call: the family renderer,
// the member's vertex shader "my_vertex_shader" and fragment shader "my_fragment_shader",
// the call's choices, then the frame pipeline, which compiles the two shaders, uploads the
// frame and lets the renderer draw; the renderer asks the member for its uniforms. Between
// calls the object keeps nothing of its own.
#include <string>

#include "LXGpuParameters.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class LXGpuRenderer;

// The reads of the call's parameters (LXGpuParameters) are the member's own, for its
// call settings and its choice of shader.
class LXGpuEffectRender : public LXBasePluginRender, protected LXGpuParameters {
public:
    LXGpuEffectRender();
    ~LXGpuEffectRender() override;

    void onRender(int frame, int lastFrame, int third) override;

protected:
    // The shader texts registered in every call; the vertex one is the family's unless a
    // member has its own.
    virtual const char* vertexShaderText() const;
    virtual const char* fragmentShaderText() const = 0;
    // A member whose work splits into two passes names the fragment shader of the first:
    // it runs over the whole frame (as the family's vertex shader places it) into a picture
    // of 32-bit floats of the frame's size, which the member's own fragment shader then
    // reads through the sampler "firstPass" (texture unit 1) beside the frame. Both
    // programs get the member's uniforms. The family's: none, one pass.
    virtual const char* firstPassShaderText() const { return nullptr; }
    // Reads the member's parameters from the renderer and sets its uniforms, once a draw.
    virtual void setEffectUniforms(LXGpuRenderer& renderer) const = 0;
    // The call's choices before the pipeline runs. The family's: frame-rate meter on, then
    // applyHostClearing().
    virtual void chooseCallSettings();
    // Whether the renderer also runs its 2-D pass (which draws nothing); the family's does
    // not.
    virtual bool runsPass2D() const { return false; }
    // Whether the member's shaders read the frame only at their own pixel
    // (texture2D(tex, gl_TexCoord[0].st) of the family's full-frame rectangle) and have no
    // first pass. The renderer then samples the frame texel by texel, not blended with its
    // neighbours: at a texel's centre the blend weighs the neighbours by 0 and gives that
    // texel, so the samples are the same (compared byte for byte at even and odd sizes up
    // to 4K), while llvmpipe reads one texel instead of four and skips the weighing (close to
    // a third less processor time for the monochrome at 1080p). The family's: no.
    virtual bool readsFrameAtOwnPixel() const { return false; }

    // Clear colour black with the alpha of "BackAlpha" (default 0, truncated), no-clear
    // from "SourceON" (default true). No page of the family edits these keys, so unless
    // the host holds them the picture is drawn over the copied input.
    void applyHostClearing();

private:
    friend class LXGpuRenderer;
};

} // namespace allplugins
