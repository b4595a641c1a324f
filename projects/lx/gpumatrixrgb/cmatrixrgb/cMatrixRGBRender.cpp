#include "cMatrixRGBRender.h"

#include "MatrixRGBKeys.h"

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

// "lut", "color" and "temp" are declared and take no part. A channel the matrix makes
// negative is taken as 0 before the post-gamma: a negative base has no defined power.
const char* const kMatrixFragmentShader = R"GLSL(#version 110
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
} // namespace

const char* cMatrixRGBRender::vertexShaderText() const { return kMatrixVertexShader; }

const char* cMatrixRGBRender::fragmentShaderText() const { return kMatrixFragmentShader; }

void cMatrixRGBRender::chooseCallSettings()
{
    // The family's choices without the frame-rate meter.
    applyHostClearing();
}

void cMatrixRGBRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    static const char* const kUniforms[9] = {"cf_1", "cf_2", "cf_3", "cf_4", "cf_5", "cf_6", "cf_7", "cf_8", "cf_9"};
    using namespace matrixrgb;
    float coefficients[9];
    for (int index = 0; index < 9; ++index)
        coefficients[index] =
            renderer.parameterWithin(kCoefficients[index], kCoefficientMinimum, kCoefficientMaximum, 0.0f);
    // Gammas fall back to 1 (no change): a fallback of 0 would make an infinite exponent.
    const float preGamma = renderer.parameterWithin(kPreGamma, kGammaMinimum, kGammaMaximum, 1.0f);
    const float postGamma = renderer.parameterWithin(kPostGamma, kGammaMinimum, kGammaMaximum, 1.0f);
    for (int index = 0; index < 9; ++index)
        renderer.setUniformFloat(kUniforms[index], coefficients[index]);
    renderer.setUniformFloat("_preGamma", preGamma);
    renderer.setUniformFloat("_postGamma", postGamma);
}

} // namespace allplugins
