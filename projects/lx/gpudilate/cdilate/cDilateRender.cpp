/*
 * Takes the maximum of nine samples, the pixel and its eight neighbours, for each channel apart,
 * so one output colour may combine several samples. The output is opaque.
 */
#include "cDilateRender.h"

#include "DilateKeys.h"

namespace allplugins {

namespace {
// "_width", "_height", "color", "sourceMix", "size", "sizeX" and "sizeY" are declared and
// left unused.
const char* const kDilateFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform float px;
uniform float py;
uniform float _width;
uniform float _height;
uniform vec4 color;
uniform float sourceMix;
uniform float size;
uniform float sizeX;
uniform float sizeY;

void main()
{
    vec2 st = gl_TexCoord[0].st;
    vec4 m = vec4(0.0);
    for (int j = -1; j <= 1; j++) {
        for (int i = -1; i <= 1; i++)
            m = max(m, texture2D(tex, st + vec2(float(i) * px, float(j) * py)));
    }
    m.a = 1.0;
    gl_FragColor = m;
}
)GLSL";
} // namespace

const char* cDilateRender::fragmentShaderText() const { return kDilateFragmentShader; }

void cDilateRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    // The value counts ten-thousandths of the texture's size: 10 gives 0.001, or 1.92 pixels
    // across a 1920x1080 texture and 1.08 down it. At 0 all nine samples fall on the same point.
    const float spacing = renderer.parameterFloat(dilate::kSpacing, 0.0f) / 10000.0f;
    renderer.setFrameSizeUniforms();
    renderer.setUniformFloat("px", spacing);
    renderer.setUniformFloat("py", spacing);
}

} // namespace allplugins
