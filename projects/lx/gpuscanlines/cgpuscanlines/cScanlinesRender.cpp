#include "cScanlinesRender.h"

#include "ScanlinesKeys.h"

namespace allplugins {

namespace {
// "_width", "_height" and "mode" are declared and left unused.
const char* const kScanlinesFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform float lines;
uniform float strength;
uniform float _width;
uniform float _height;
uniform int mode;

void main()
{
    vec4 colour = texture2D(tex, gl_TexCoord[0].st);
    colour = colour * (1.0 - sin(gl_TexCoord[0].t * lines) / strength);
    colour.a = 1.0;
    gl_FragColor = colour;
}
)GLSL";
} // namespace

const char* cScanlinesRender::fragmentShaderText() const { return kScanlinesFragmentShader; }

void cScanlinesRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    // The page's "lines" counts about a sixth of a period per unit; "strength" 0..9 maps to
    // a divisor 11..2, so a larger strength gives deeper lines. Held to the page's range, the
    // divisor never reaches 0 (at 11, every line would be black or white).
    using namespace scanlines;
    const float lines = renderer.parameterWithin(kLines, kLinesMinimum, kLinesMaximum, 0.0f) * 6.0f;
    const float strength = 11.0f - renderer.parameterWithin(kStrength, kStrengthMinimum, kStrengthMaximum, 0.0f);
    renderer.setFrameSizeUniforms();
    renderer.setUniformFloat("lines", lines);
    renderer.setUniformFloat("strength", strength);
}

} // namespace allplugins
