/*
 * Supplies the pencil shader and fills its uniforms from the stored parameters. The shader reads
 * nine samples around a pixel, subtracts their edge strength from white and keeps, per channel,
 * the brighter of that grey and the picture. The pencil tint, the contrast and the wash follow in
 * that order, so the contrast never scales the wash. Percentages become factors and colour bytes
 * become 0 to 1 on the way to the uniforms.
 */
#include "cTestBedRender.h"

#include "PencilKeys.h"
#include "helpers/ColourHelpers.h"

namespace allplugins {

namespace {
// The frame is read through "Map"; "tex", "_width", "_height" and "sourceMix" are declared
// and left unused.
const char* const kPencilFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D Map;
uniform sampler2D tex;
uniform float test;
uniform float _width;
uniform float _height;
uniform float sourceMix;
uniform int colorWash;
uniform int enableColor;
uniform float colorStrength;
uniform float contrast;
uniform float R1;
uniform float G1;
uniform float B1;

float luma(vec4 c)
{
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

void main()
{
    vec2 t = gl_TexCoord[0].st;
    vec4 v = texture2D(Map, t);
    float w = test * 0.0001;

    vec4 s0 = texture2D(Map, t + vec2(-w, w));
    vec4 s1 = texture2D(Map, t + vec2(0.0, w));
    vec4 s2 = texture2D(Map, t + vec2(w, w));
    vec4 s3 = texture2D(Map, t + vec2(-w, 0.0));
    vec4 s4 = texture2D(Map, t);
    vec4 s5 = texture2D(Map, t + vec2(w, 0.0));
    vec4 s6 = texture2D(Map, t + vec2(-w, -w));
    vec4 s7 = texture2D(Map, t + vec2(0.0, -w));
    vec4 s8 = texture2D(Map, t + vec2(w, -w));

    vec4 H = s2 + 2.0 * s5 + s8 - (s0 + 2.0 * s3 + s6);
    vec4 V = s0 + 2.0 * s1 + s2 - (s6 + 2.0 * s7 + s8);
    vec4 e = vec4(1.0 - sqrt(H.rgb * H.rgb + V.rgb * V.rgb), 1.0);

    vec4 B = (s0 + 2.0 * s1 + s2 + 2.0 * s3 + s4 + 2.0 * s5 + s6 + 2.0 * s7 + s8) / 13.0;
    float yB = luma(B);
    vec4 C = B - vec4(yB, yB, yB, 0.0);

    vec4 P = max(vec4(luma(e)), v);

    vec4 result;
    if (enableColor == 1) {
        result = vec4(luma(P));
        if (result.r < 0.9)
            result.r += R1;
        if (result.g < 0.9)
            result.g += G1;
        if (result.b < 0.9)
            result.b += B1;
    } else {
        result = P;
    }

    result.rgb = 0.62 * (1.0 - contrast) + contrast * result.rgb;

    if (colorWash == 1)
        result = result + C * colorStrength;

    gl_FragColor = result;
}
)GLSL";
} // namespace

const char* cTestBedRender::fragmentShaderText() const { return kPencilFragmentShader; }

// The uniform names are plain strings and have to match the shader's declarations letter for
// letter.
void cTestBedRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    // Without stored values the wash is on (at strength 0) and the pencil colour magenta.
    const bool colorWash = renderer.parameterBool(pencil::kColourWash, true);
    const bool enableColor = renderer.parameterBool(pencil::kColouredPencil, false);
    using namespace pencil;
    // The wash adds the blurred colour less its own luma, so it shifts the hue and leaves the luma
    // as it was.
    const float colorStrength = renderer.parameterWithin(kColourStrength, kColourStrengthMinimum,
                                                         kColourStrengthMaximum, 0.0f);
    // The shader scales distances from 0.62: at 200 a value of 0.8 becomes 0.98 and 0.5 becomes
    // 0.38.
    const float contrast = renderer.parameterWithin(kContrast, kContrastMinimum, kContrastMaximum, 0.0f);
    // The shader multiplies this by 0.0001 to get its sampling distance, so 10 reads 0.001 of the
    // frame away, about 1.9 pixels across a width of 1920.
    const float test = renderer.parameterWithin(kLineThickness, kLineThicknessMinimum, kLineThicknessMaximum, 0.0f);
    const cColour fallbackPencil(255.0f, 0.0f, 255.0f);
    // The variable may share the namespace's name, since a name before :: is looked up only among
    // namespaces and types.
    const cColour pencil = renderer.parameterColour(pencil::kPencilColour, fallbackPencil);
    unsigned char red = 0, green = 0, blue = 0;
    colourToRGBBytes(pencil, red, green, blue);

    renderer.setUniformFloat("test", test);
    renderer.setFrameSizeUniforms();
    // Flags travel as integers because the shader compares them with 1.
    renderer.setUniformInt("colorWash", colorWash ? 1 : 0);
    renderer.setUniformInt("enableColor", enableColor ? 1 : 0);
    renderer.setUniformFloat("colorStrength", colorStrength / 100.0f);
    renderer.setUniformFloat("contrast", contrast / 100.0f);
    // Bytes return to the shader's 0 to 1 scale, 255 giving 1.0. The tint is added only in colored
    // pencil mode, and only to channels below 0.9, which keeps the paper untinted.
    renderer.setUniformFloat("R1", static_cast<float>(red) / 255.0f);
    renderer.setUniformFloat("G1", static_cast<float>(green) / 255.0f);
    renderer.setUniformFloat("B1", static_cast<float>(blue) / 255.0f);
}

} // namespace allplugins
