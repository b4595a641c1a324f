/*
 * Turns the frame grey in a fragment shader whose conversion is picked by a single integer
 * uniform. setEffectUniforms reads the page's radio keys, lets monochromeMode reduce them to that
 * integer and uploads it as "mode"; the shader then takes the branch of the same number. The
 * numbers therefore have to agree between MonochromeMode.cpp and the shader text.
 */
#include "cgpuMonochromeRender.h"

#include "MonochromeKeys.h"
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

// One text serves all conversions, so changing the radio choice changes a uniform and not the
// shader source.
const char* cgpuMonochromeRender::fragmentShaderText() const { return kMonochromeFragmentShader; }

void cgpuMonochromeRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    // With every fallback false, a host that holds none of the keys gets mode 0: colours pass
    // unchanged and only alpha is set to 1.
    const bool itu = renderer.parameterBool(monochrome::kItu, false);
    const bool ccir = renderer.parameterBool(monochrome::kCcir, false);
    const bool blueOnly = renderer.parameterBool(monochrome::kBlueOnly, false);
    const bool greenOnly = renderer.parameterBool(monochrome::kGreenOnly, false);
    const bool redOnly = renderer.parameterBool(monochrome::kRedOnly, false);
    const bool linear = renderer.parameterBool(monochrome::kLinear, false);
    renderer.setUniformInt("mode", monochromeMode(itu, ccir, blueOnly, greenOnly, redOnly, linear));
    renderer.setFrameSizeUniforms();
}

} // namespace allplugins
