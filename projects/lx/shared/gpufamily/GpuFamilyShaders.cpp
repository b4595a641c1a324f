/*
 * Holds the pass-through vertex stage that hands gl_TexCoord[0] to the members' fragment shaders.
 */
#include "GpuFamilyShaders.h"

namespace allplugins {

const char* const kGpuFamilyVertexShader = R"GLSL(#version 110
#extension GL_EXT_gpu_shader4 : enable
void main()
{
    gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;
    gl_Position = ftransform();
}
)GLSL";

} // namespace allplugins
