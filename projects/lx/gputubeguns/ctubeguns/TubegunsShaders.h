#pragma once
// The two shaders of the tube-gun plug-in.

namespace allplugins {

// Three copies of texture coordinate 0, each turned about the frame's top-left corner by
// its channel's angle (radians): set 0 green ("_RotateG"), set 1 red ("_RotateR"), set 2
// blue ("_RotateB").
extern const char* const kTubegunsVertexShader;

// Green from set 0 shifted by (Ogx, Ogy); red from set 1 divided by "_zoomR", then shifted
// by (Orx, Ory); blue from set 2 divided by "_zoomB", then shifted by (Obx, Oby). Alpha 1.
extern const char* const kTubegunsFragmentShader;

} // namespace allplugins
