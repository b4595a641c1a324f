#include "cgpuBloomRender.h"

#include "BloomKeys.h"

namespace allplugins {

namespace {
// The frame is read through "bgl_RenderedTexture"; "_width" is declared and left unused.
// The sample step is "spread" pixels down and the same texture distance across.
const char* const kBloomFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D bgl_RenderedTexture;
uniform float _width;
uniform float _height;
uniform float strength;
uniform int iterations;
uniform float spread;
uniform float sourceMix;
uniform float saturation;

void main()
{
    vec2 t = gl_TexCoord[0].st;
    vec4 c = texture2D(bgl_RenderedTexture, t);
    float d = spread / _height;

    vec4 sum = vec4(0.0);
    for (int i = -iterations; i < iterations; i++) {
        for (int j = -iterations; j < iterations; j++)
            sum += texture2D(bgl_RenderedTexture, t + vec2(float(j), float(i)) * d) * strength;
    }

    float k;
    if (c.b <= 0.6)
        k = 0.010;
    else if (c.b <= 0.7)
        k = 0.009;
    else if (c.b <= 0.9)
        k = 0.008;
    else
        k = 0.007;

    vec4 bloom = sum * sum * k + c;
    vec4 grey = vec4(dot(bloom, vec4(0.2125, 0.7154, 0.0721, 0.0)));
    vec4 glow = grey * (1.0 - saturation) + bloom * saturation;
    vec4 result = c * (1.0 - sourceMix) + glow * sourceMix;
    result.a = 1.0;
    gl_FragColor = result;
}
)GLSL";
} // namespace

const char* cgpuBloomRender::fragmentShaderText() const { return kBloomFragmentShader; }

void cgpuBloomRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    using namespace bloom;
    const float iterations = renderer.parameterFloat(kIterations, 0.0f);
    const float strength = renderer.parameterWithin(kStrength, kPercentMinimum, kPercentMaximum, 0.0f);
    const float spread = renderer.parameterWithin(kSpread, kPercentMinimum, kPercentMaximum, 0.0f);
    const float mix = renderer.parameterWithin(kMix, kPercentMinimum, kPercentMaximum, 0.0f);
    const float sat = renderer.parameterWithin(kSaturation, kPercentMinimum, kPercentMaximum, 0.0f);

    // Passes truncate toward zero and stay within the page's range; a negative or
    // non-numeric value takes no samples, as a negative count would in the shader.
    int passes = 0;
    if (iterations >= static_cast<float>(kBloomMaxPasses))
        passes = kBloomMaxPasses;
    else if (iterations > 0.0f)
        passes = static_cast<int>(iterations);
    // Each sample's weight; with no passes the shader takes no samples and the weight is
    // not used, so it is left at 0 rather than divided by zero.
    const float weight = passes > 0 ? strength / static_cast<float>(passes) / 100.0f : 0.0f;

    renderer.setFrameSizeUniforms();
    renderer.setUniformFloat("strength", weight);
    renderer.setUniformInt("iterations", passes);
    renderer.setUniformFloat("spread", spread / 300.0f);
    renderer.setUniformFloat("sourceMix", mix / 100.0f);
    renderer.setUniformFloat("saturation", sat / 100.0f);
}

} // namespace allplugins
