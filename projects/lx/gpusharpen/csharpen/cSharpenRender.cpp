#include "cSharpenRender.h"

#include "GpuSharpenKeys.h"

namespace allplugins {

namespace {
// "_width" and "_height" are declared and left unused. The one offset is a texture
// distance, so on a frame that is not square it spans different pixel counts across and
// down.
const char* const kSharpenFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform float offset;
uniform float strength;
uniform float _width;
uniform float _height;

void main()
{
    vec2 st = gl_TexCoord[0].st;
    vec4 source = texture2D(tex, st);

    vec4 centre = vec4(0.0);
    vec4 neighbours = vec4(0.0);
    for (int j = -1; j <= 1; j++) {
        for (int i = -1; i <= 1; i++) {
            vec4 texel = texture2D(tex, st + vec2(float(i), float(j)) * offset);
            if (i == 0 && j == 0)
                centre = texel;
            else
                neighbours += texel;
        }
    }

    vec4 sharp = 9.0 * centre - neighbours;
    sharp.a = 1.0;
    gl_FragColor = source * (1.0 - strength) + sharp * strength;
}
)GLSL";
} // namespace

const char* cSharpenRender::fragmentShaderText() const { return kSharpenFragmentShader; }

void cSharpenRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    const float offset = renderer.parameterFloat(gpusharpen::kOffset, 0.0f) / 100000.0f;
    const float strength = static_cast<float>(renderer.parameterFloat(gpusharpen::kStrength, 0.0f) / 100.0);
    renderer.setFrameSizeUniforms();
    renderer.setUniformFloat("offset", offset);
    renderer.setUniformFloat("strength", strength);
}

} // namespace allplugins
