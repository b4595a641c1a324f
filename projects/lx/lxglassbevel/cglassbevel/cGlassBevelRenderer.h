#pragma once
// Draws the glass pane of one frame with OpenGL: the bevel strips and the clear centre,
// then the double image and the highlight over them, nearer the viewer so that the depth
// test lets them through. Outside the pane nothing is drawn, so the output stays cleared.
#include "render/OpenglRenderer.h"

namespace allplugins {

class cGlassBevelRenderer : public OpenglRenderer {
public:
    void doOpenglDrawing() override;
};

} // namespace allplugins
