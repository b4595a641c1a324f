#include "c3dInterlaceRender.h"

#include "Interlace3DKeys.h"

namespace allplugins {

namespace {
// The window row counts from the bottom of the view, which is the frame's top row once
// read back. "_width" and "_height" are declared and left unused.
const char* const kInterlaceFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform int mode;
uniform float _width;
uniform float _height;

void main()
{
    vec4 colour = texture2D(tex, gl_TexCoord[0].st);
    int row = int(gl_FragCoord.y);
    int n = row + mode;
    if (n >= 0 && n % 2 == 0)
        colour.a = 0.0;
    gl_FragColor = colour;
}
)GLSL";
} // namespace

const char* c3dInterlaceRender::fragmentShaderText() const { return kInterlaceFragmentShader; }

void c3dInterlaceRender::chooseCallSettings()
{
    // "BackAlpha" and "SourceON" are not read: the output is always cleared to
    // transparent black first.
    setFpsMeterOn(true);
    setClearColour(0, 0, 0, 0);
    setNoClear(false);
}

void c3dInterlaceRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    const bool odd = renderer.parameterBool(interlace3d::kOdd, false);
    const bool even = renderer.parameterBool(interlace3d::kEven, false);
    // Neither held true (a host that never showed the page): the page's first choice,
    // keep the odd lines.
    const int mode = even ? 2 : 1;
    (void)odd;
    renderer.setUniformInt("mode", mode);
    renderer.setFrameSizeUniforms();
}

} // namespace allplugins
