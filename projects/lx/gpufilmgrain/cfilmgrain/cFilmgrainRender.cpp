#include "cFilmgrainRender.h"

#include "FilmgrainKeys.h"
#include <cstdlib>

namespace allplugins {

namespace {
// "_width" and "_height" are declared and left unused. The grain also raises alpha by half
// the amount, which an opaque picture does not show.
const char* const kFilmgrainFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform float noise_amount;
uniform int mono;
uniform float timer;
uniform float _width;
uniform float _height;

void main()
{
    vec2 t = gl_TexCoord[0].st;
    float s = t.s;
    float u = t.t;
    float T = timer;

    float nR = fract(sin(s * (12.9898 + T) + u * (78.233 + T)) * 13758.5453);
    float nG = fract(sin(s * (13.9898 + 2.0 * T) + u * (79.233 + 2.0 * T)) * 23758.5453);
    float nB = fract(sin(s * (14.9898 + 3.0 * T) + u * (80.233 + 3.0 * T)) * 33758.5453);

    vec4 noise = vec4(nR, nG, nB, 1.0);
    if (mono == 1) {
        float grey = 0.3 * nR + 0.59 * nG + 0.11 * nB;
        noise.rgb = vec3(grey);
    }

    vec4 c = texture2D(tex, t);
    gl_FragColor = c + noise * noise_amount - noise_amount / 2.0;
}
)GLSL";
} // namespace

const char* cFilmgrainRender::fragmentShaderText() const { return kFilmgrainFragmentShader; }

void cFilmgrainRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    const float strength = renderer.parameterFloat(filmgrain::kStrength, 0.0f);
    const bool mono = renderer.parameterBool(filmgrain::kMono, false);
    // A new grain pattern for every frame drawn; the generator is never seeded, so a new
    // process repeats the sequence of patterns.
    const float timer = static_cast<float>(std::rand() % 1001);

    renderer.setUniformFloat("noise_amount", strength / 100.0f);
    renderer.setUniformInt("mono", mono ? 1 : 0);
    renderer.setUniformFloat("timer", timer);
    renderer.setFrameSizeUniforms();
}

} // namespace allplugins
