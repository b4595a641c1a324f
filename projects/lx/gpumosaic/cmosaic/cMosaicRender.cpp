#include "cMosaicRender.h"

#include "MosaicKeys.h"

namespace allplugins {

namespace {
// "_width", "_height" and the global "color" are declared and take no part. "size" is
// always 1, so a tile index is the integer part of the position in tile units.
const char* const kMosaicFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform float sourceMix;
uniform float _width;
uniform float _height;
uniform float soft;
uniform float lamp;
uniform float trim;
uniform float size;
uniform float sizeX;
uniform float sizeY;
uniform float lightX;
uniform float lightY;
uniform int preAlpha;
vec4 color;

void main()
{
    vec2 st = gl_TexCoord[0].st;
    vec4 source = texture2D(tex, st);

    float x = st.s / sizeX;
    float y = st.t / sizeY;
    int cx = int(x) / int(size);
    int cy = int(y) / int(size);

    x = x - size * float(cx) - (size / 2.0 + lightX);
    y = y - size * float(cy) - (size / 2.0 + lightY);

    float r = sqrt(x * x + y * y);
    float f = 1.0 - (r / size) * lamp;
    f = f * ((1.0 - soft) * lamp + 1.0);
    f = min(f, 1.0);

    vec2 centre = vec2((size * float(cx) + size / 2.0) * sizeX, (size * float(cy) + size / 2.0) * sizeY);
    vec4 c = texture2D(tex, centre);
    c = c * f * trim;
    if (preAlpha == 1)
        c.a = 1.0;

    gl_FragColor = (1.0 - sourceMix) * c + sourceMix * source;
}
)GLSL";
} // namespace

const char* cMosaicRender::fragmentShaderText() const { return kMosaicFragmentShader; }

void cMosaicRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    const float soft = renderer.parameterFloat(mosaic::kSoft, 0.0f);
    const float lamp = renderer.parameterFloat(mosaic::kLamp, 0.0f);
    const float sourceMix = renderer.parameterFloat(mosaic::kSourceMix, 0.0f);
    const bool preAlpha = renderer.parameterBool(mosaic::kPreAlpha, false);
    const float trim = renderer.parameterFloat(mosaic::kTrim, 0.0f);
    const float lightX = renderer.parameterFloat(mosaic::kLightX, 0.0f);
    const float lightY = renderer.parameterFloat(mosaic::kLightY, 0.0f);
    const float size = renderer.parameterFloat(mosaic::kSize, 0.0f);

    // The page's size goes into the tile fractions; the shader's own "size" stays 1. A tile
    // is half as high again, as a fraction of the frame height, as it is wide.
    const float sizeX = (size - 1.0f) / 1000.0f;
    const float sizeY = static_cast<float>(sizeX * 1.5);

    renderer.setFrameSizeUniforms();
    renderer.setUniformInt("preAlpha", preAlpha ? 1 : 0);
    renderer.setUniformFloat("size", 1.0f);
    renderer.setUniformFloat("soft", static_cast<float>(soft / 100.0));
    renderer.setUniformFloat("lamp", static_cast<float>(lamp / 100.0));
    // The shader's "sourceMix" is the share of the untouched picture.
    renderer.setUniformFloat("sourceMix", static_cast<float>(1.0 - static_cast<double>(sourceMix / 100.0f)));
    renderer.setUniformFloat("trim", static_cast<float>(trim / 100.0));
    renderer.setUniformFloat("sizeX", sizeX);
    renderer.setUniformFloat("sizeY", sizeY);
    renderer.setUniformFloat("lightX", static_cast<float>(lightX * 0.5));
    renderer.setUniformFloat("lightY", static_cast<float>(lightY * 0.5));
}

} // namespace allplugins
