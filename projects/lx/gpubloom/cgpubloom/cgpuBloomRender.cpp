#include "cgpuBloomRender.h"

#include <string>

#include "BloomKeys.h"
#include "BloomTaps.h"

namespace allplugins {

namespace {
// The frame is read through "bgl_RenderedTexture"; "_width" is declared and left unused.
// The sample step d is "spread" pixels down and the same texture distance across.
//
// The glow sums the (2n)^2 samples at t + (j d, i d), i and j from -n to n - 1. A linear
// sample is a weighted pair of columns in a weighted pair of rows, and edge clamping acts
// on each direction alone, so the square sum is the sum over i, down the rows, of sums
// over j along them: the first pass adds the 2n samples of each row into a float
// picture, the second adds 2n of those down the column. The samples of a row lie at the
// same distances from every pixel, so each pass reads a short run of whole texels with
// weights worked out once a frame (BloomTaps): at the page's 10 passes and half spread,
// 8 texels along a 16:9 row and 5 down a column, in place of 400 linear samples. A step
// far above a pixel (a very wide frame) sums its samples one by one.
const char* const kBloomRowSumShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D bgl_RenderedTexture;
uniform float _height;
uniform int iterations;
uniform float spread;
uniform int rowTaps;
uniform int rowFirst;
uniform float rowWeights[64];

void main()
{
    vec2 t = gl_TexCoord[0].st;
    vec4 sum = vec4(0.0);
    if (rowTaps > 0) {
        ivec2 size = textureSize2D(bgl_RenderedTexture, 0);
        ivec2 p = ivec2(floor(t * vec2(size)));
        for (int k = 0; k < rowTaps; k++) {
            int x = clamp(p.x + rowFirst + k, 0, size.x - 1);
            sum += texelFetch2D(bgl_RenderedTexture, ivec2(x, p.y), 0) * rowWeights[k];
        }
    } else {
        float d = spread / _height;
        for (int j = -iterations; j < iterations; j++)
            sum += texture2D(bgl_RenderedTexture, t + vec2(float(j) * d, 0.0));
    }
    gl_FragColor = sum;
}
)GLSL";

const char* const kBloomFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D bgl_RenderedTexture;
uniform sampler2D firstPass;
uniform float _width;
uniform float _height;
uniform float strength;
uniform int iterations;
uniform float spread;
uniform float sourceMix;
uniform float saturation;
uniform int columnTaps;
uniform int columnFirst;
uniform float columnWeights[64];

void main()
{
    vec2 t = gl_TexCoord[0].st;
    vec4 c = texture2D(bgl_RenderedTexture, t);

    vec4 rows = vec4(0.0);
    if (columnTaps > 0) {
        ivec2 size = textureSize2D(firstPass, 0);
        ivec2 p = ivec2(floor(t * vec2(size)));
        for (int k = 0; k < columnTaps; k++) {
            int y = clamp(p.y + columnFirst + k, 0, size.y - 1);
            rows += texelFetch2D(firstPass, ivec2(p.x, y), 0) * columnWeights[k];
        }
    } else {
        float d = spread / _height;
        for (int i = -iterations; i < iterations; i++)
            rows += texture2D(firstPass, t + vec2(0.0, float(i) * d));
    }
    vec4 sum = rows * strength;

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

// Hands a run of texels to the shaders under "<name>Taps", "<name>First" and
// "<name>Weights[k]"; an empty run (0 taps) has them sum sample by sample.
void setTapUniforms(LXGpuRenderer& renderer, const std::string& name, const BloomTaps& taps)
{
    renderer.setUniformInt((name + "Taps").c_str(), static_cast<int>(taps.weights.size()));
    renderer.setUniformInt((name + "First").c_str(), taps.first);
    for (size_t k = 0; k < taps.weights.size(); ++k)
        renderer.setUniformFloat((name + "Weights[" + std::to_string(k) + "]").c_str(), taps.weights[k]);
}
} // namespace

const char* cgpuBloomRender::firstPassShaderText() const { return kBloomRowSumShader; }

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

    // The steps in pixels: "spread" / 300 down, and the same texture distance across.
    const double step = static_cast<double>(spread / 300.0f);
    const double width = renderer.getWidth(), height = renderer.getHeight();
    if (height > 0.0) {
        setTapUniforms(renderer, "row", BloomTaps::of(passes, step * width / height));
        setTapUniforms(renderer, "column", BloomTaps::of(passes, step));
    }
}

} // namespace allplugins
