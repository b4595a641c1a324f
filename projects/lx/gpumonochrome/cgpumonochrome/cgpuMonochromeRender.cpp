#include "cgpuMonochromeRender.h"

#include "MonochromeMode.h"

namespace allplugins {

namespace {
// "_width" and "_height" are declared and left unused. The mean uses 0.3333 per channel,
// so white comes out a hair below full.
const char* const kMonochromeFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform int mode;
uniform float _width;
uniform float _height;

void main()
{
    vec4 c = texture2D(tex, gl_TexCoord[0].st);
    float y;
    if (mode == 1) {
        y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
        c.rgb = vec3(y);
    } else if (mode == 2) {
        y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        c.rgb = vec3(y);
    } else if (mode == 3) {
        c.rgb = vec3(c.b);
    } else if (mode == 4) {
        c.rgb = vec3(c.g);
    } else if (mode == 5) {
        c.rgb = vec3(c.r);
    } else if (mode == 6) {
        y = 0.3333 * c.r + 0.3333 * c.g + 0.3333 * c.b;
        c.rgb = vec3(y);
    }
    c.a = 1.0;
    gl_FragColor = c;
}
)GLSL";
} // namespace

std::unique_ptr<OpenglRenderer> cgpuMonochromeRender::createRenderer() { return std::make_unique<MyRenderer>(); }

const char* cgpuMonochromeRender::fragmentShaderText() const { return kMonochromeFragmentShader; }

void MyRenderer::setEffectUniforms()
{
    const bool itu = parameterBool(L"ITU", false);
    const bool ccir = parameterBool(L"CCIR", false);
    const bool blueOnly = parameterBool(L"BLUE_ONLY", false);
    const bool greenOnly = parameterBool(L"GREEN_ONLY", false);
    const bool redOnly = parameterBool(L"RED_ONLY", false);
    const bool linear = parameterBool(L"LINEAR", false);
    setUniformInt("mode", monochromeMode(itu, ccir, blueOnly, greenOnly, redOnly, linear));
    setFrameSizeUniforms();
}

} // namespace allplugins
