/*
 * Holds the source text of two GLSL shaders that work as a pair. The vertex shader turns one
 * texture coordinate three times and hands the copies on in gl_TexCoord; the fragment shader takes
 * one colour channel through each. Both texts must agree on the index order: 0 green, 1 red, 2
 * blue.
 */
#include "TubegunsShaders.h"

namespace allplugins {

// At angle 0, c is 1 and s is 0, so a coordinate passes unchanged. GLSL wants #version first,
// hence no line break after the opening bracket.
const char* const kTubegunsVertexShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform float _RotateG;
uniform float _RotateR;
uniform float _RotateB;

// Turns (s, t) about the texture origin; r and q stay.
vec4 turned(vec4 coord, float angle)
{
    float c = cos(angle);
    float s = sin(angle);
    return vec4(coord.s * c + coord.t * s, -coord.s * s + coord.t * c, coord.p, coord.q);
}

void main()
{
    gl_TexCoord[0] = turned(gl_MultiTexCoord0, _RotateG);
    gl_TexCoord[1] = turned(gl_MultiTexCoord0, _RotateR);
    gl_TexCoord[2] = turned(gl_MultiTexCoord0, _RotateB);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
)GLSL";

// The three samplers are never set, so all of them read unit 0, the frame.
const char* const kTubegunsFragmentShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
uniform sampler2D tex;
uniform sampler2D tex2;
uniform sampler2D tex3;
uniform float _width;
uniform float _height;
uniform float Orx;
uniform float Ory;
uniform float Obx;
uniform float Oby;
uniform float Ogx;
uniform float Ogy;
uniform float _zoomB;
uniform float _zoomR;

void main()
{
    float green = texture2D(tex, gl_TexCoord[0].st + vec2(Ogx, Ogy)).g;
    float red = texture2D(tex2, gl_TexCoord[1].st / _zoomR + vec2(Orx, Ory)).r;
    float blue = texture2D(tex3, gl_TexCoord[2].st / _zoomB + vec2(Obx, Oby)).b;
    gl_FragColor = vec4(red, green, blue, 1.0);
}
)GLSL";

} // namespace allplugins
