#pragma once
// Shader text shared by the GPU family.

namespace allplugins {

// The family vertex shader: texture coordinate 0 through texture matrix 0, the vertex
// through the fixed-function transform.
extern const char* const kGpuFamilyVertexShader;

} // namespace allplugins
