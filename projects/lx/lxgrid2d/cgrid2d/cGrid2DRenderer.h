#pragma once
// Draws the 3-D grid: the camera multiplied onto the projection, the scene rotated, the
// grid of lines in the chosen style, then the four picture planes, the later covering the
// earlier.
#include "render/OpenglRenderer.h"

namespace allplugins {

class cGrid2DRenderer : public OpenglRenderer {
public:
    // Its 2-D pass draws nothing.
    cGrid2DRenderer() { setUse2D(true); }
    void doOpenglDrawing() override;

private:
    void placeCamera();
    // False when the lines are not to be drawn at all.
    bool setLineStyle();
    void drawGrid();
    void drawPlanes();
};

} // namespace allplugins
