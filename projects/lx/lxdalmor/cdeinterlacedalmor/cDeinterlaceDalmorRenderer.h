#pragma once
// The half-line deinterlacer's OpenGL pass: the frame drawn one line shorter than itself
// with its texture moved down by one line over that height, so that with linear filtering
// every output line samples the boundary between two input lines and comes out as their
// mean. The picture moves up by half a line; one edge line is left uncovered.
#include "render/OpenglRenderer.h"

namespace allplugins {

class cDeinterlaceDalmorRenderer : public OpenglRenderer {
public:
    cDeinterlaceDalmorRenderer();
    void doOpenglDrawing() override;
};

} // namespace allplugins
