/*
 * Turns the stored radio states into one mode number, by which the shader copies a single channel
 * into all three or leaves the colours alone.
 */
#include "cSoloRGBRender.h"

#include "GpuSoloRGBKeys.h"

namespace allplugins {

namespace {
// "_width" and "_height" are declared and left unused.
const char* const kSoloFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform int mode;
uniform float _width;
uniform float _height;

void main()
{
    vec4 c = texture2D(tex, gl_TexCoord[0].st);
    if (mode == 3)
        c.rgb = vec3(c.b);
    else if (mode == 4)
        c.rgb = vec3(c.g);
    else if (mode == 5)
        c.rgb = vec3(c.r);
    c.a = 1.0;
    gl_FragColor = c;
}
)GLSL";
} // namespace

// The shader samples only the pixel's own position, which readsFrameAtOwnPixel in the header
// relies on.
const char* cSoloRGBRender::fragmentShaderText() const { return kSoloFragmentShader; }

void cSoloRGBRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    const bool blueOnly = renderer.parameterBool(gpusolorgb::kBlueOnly, false);
    const bool greenOnly = renderer.parameterBool(gpusolorgb::kGreenOnly, false);
    const bool redOnly = renderer.parameterBool(gpusolorgb::kRedOnly, false);
    // The bypass key is not read: with no channel chosen the mode is 0, which matches no branch in
    // the shader, so the colours pass.
    const int mode = redOnly ? 5 : greenOnly ? 4 : blueOnly ? 3 : 0;
    renderer.setUniformInt("mode", mode);
    renderer.setFrameSizeUniforms();
}

} // namespace allplugins
