#include "cMatrixRGBRender.h"

#include <cmath>
#include <string>

#include "MatrixRGBKeys.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

namespace {
// Texture coordinate set 1 is passed on as well; the fragment shader does not read it.
const char* const kMatrixVertexShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
void main()
{
    gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;
    gl_TexCoord[1] = gl_TextureMatrix[1] * gl_MultiTexCoord1;
    gl_Position = ftransform();
}
)GLSL";

// "lut", "color" and "temp" are declared and take no part.
const char* const kMatrixDeclarations = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform sampler2D lut;
uniform float cf_1;
uniform float cf_2;
uniform float cf_3;
uniform float cf_4;
uniform float cf_5;
uniform float cf_6;
uniform float cf_7;
uniform float cf_8;
uniform float cf_9;
uniform float _preGamma;
uniform float _postGamma;
vec4 color;
vec3 temp;
)GLSL";

// A channel the matrix makes negative is taken as 0 before the post-gamma: a negative base
// has no defined power.
const char* const kMatrixWithGammas = R"GLSL(
void main()
{
    vec3 v = texture2D(tex, gl_TexCoord[0].st).rgb;
    v = pow(v, vec3(1.0 / _preGamma));
    vec3 mixed = vec3(cf_1 * v.r + cf_2 * v.g + cf_3 * v.b,
                      cf_4 * v.r + cf_5 * v.g + cf_6 * v.b,
                      cf_7 * v.r + cf_8 * v.g + cf_9 * v.b);
    mixed = pow(max(mixed, vec3(0.0)), vec3(1.0 / _postGamma));
    gl_FragColor = vec4(mixed, 1.0);
}
)GLSL";

// Both gammas 1, whole coefficients and 8-bit samples: the powers are left out, as the
// same samples come out. llvmpipe's pow(x, 1.0) is not x (exp2 of log2: up to 6e-7 of x
// apart), but every sample read is a whole number of 1/255 steps, so every sum is one too
// within float rounding. The powers move a sum by at most 3 x 99 x 6e-7 (0.05 of a step),
// far from the half step where the written sample would round the other way; a negative
// sum is written as 0 either way. On the page defaults (the identity matrix, the effect's
// common use) the six powers are over a third of a 1080p frame's time on llvmpipe.
const char* const kMatrixWithoutGammas = R"GLSL(
void main()
{
    vec3 v = texture2D(tex, gl_TexCoord[0].st).rgb;
    vec3 mixed = vec3(cf_1 * v.r + cf_2 * v.g + cf_3 * v.b,
                      cf_4 * v.r + cf_5 * v.g + cf_6 * v.b,
                      cf_7 * v.r + cf_8 * v.g + cf_9 * v.b);
    gl_FragColor = vec4(max(mixed, vec3(0.0)), 1.0);
}
)GLSL";

struct MatrixSettings {
    float coefficients[9];
    float preGamma;
    float postGamma;

    bool powersChangeNothing() const
    {
        if (preGamma != 1.0f || postGamma != 1.0f)
            return false;
        for (float coefficient : coefficients)
            if (coefficient != std::trunc(coefficient))
                return false;
        return true;
    }
};

// The settings as the page holds them, read by read(key, minimum, maximum, fallback): the
// render class and its renderer read alike.
template <class Read>
MatrixSettings readSettings(const Read& read)
{
    using namespace matrixrgb;
    MatrixSettings settings{};
    for (int index = 0; index < 9; ++index)
        settings.coefficients[index] = read(kCoefficients[index], kCoefficientMinimum, kCoefficientMaximum, 0.0f);
    // Gammas fall back to 1 (no change): a fallback of 0 would make an infinite exponent.
    settings.preGamma = read(kPreGamma, kGammaMinimum, kGammaMaximum, 1.0f);
    settings.postGamma = read(kPostGamma, kGammaMinimum, kGammaMaximum, 1.0f);
    return settings;
}
} // namespace

const char* cMatrixRGBRender::vertexShaderText() const { return kMatrixVertexShader; }

const char* cMatrixRGBRender::fragmentShaderText() const
{
    static const std::string withGammas = std::string(kMatrixDeclarations) + kMatrixWithGammas;
    static const std::string withoutGammas = std::string(kMatrixDeclarations) + kMatrixWithoutGammas;
    const auto read = [this](const std::wstring& key, float minimum, float maximum, float fallback) {
        return parameterWithin(key, minimum, maximum, fallback);
    };
    const bool eightBit = getBufferFormat() == tplugin::kBufferRGBA8;
    return eightBit && readSettings(read).powersChangeNothing() ? withoutGammas.c_str() : withGammas.c_str();
}

void cMatrixRGBRender::chooseCallSettings()
{
    // The family's choices without the frame-rate meter.
    applyHostClearing();
}

void cMatrixRGBRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    static const char* const kUniforms[9] = {"cf_1", "cf_2", "cf_3", "cf_4", "cf_5", "cf_6", "cf_7", "cf_8", "cf_9"};
    const MatrixSettings settings = readSettings(
        [&renderer](const std::wstring& key, float minimum, float maximum, float fallback) {
            return renderer.parameterWithin(key, minimum, maximum, fallback);
        });
    for (int index = 0; index < 9; ++index)
        renderer.setUniformFloat(kUniforms[index], settings.coefficients[index]);
    renderer.setUniformFloat("_preGamma", settings.preGamma);
    renderer.setUniformFloat("_postGamma", settings.postGamma);
}

} // namespace allplugins
