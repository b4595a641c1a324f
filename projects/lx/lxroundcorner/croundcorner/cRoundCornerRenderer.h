#pragma once
// Draws the rounded corners' window: one rounded rectangle between the two corner handles,
// textured with the frame panned by the centre handle, with a soft edge band.
#include "render/OpenglRenderer.h"

namespace allplugins {

class cRoundCornerRenderer : public OpenglRenderer {
public:
    // Its 2-D pass draws nothing.
    cRoundCornerRenderer() { setUse2D(true); }
    void doOpenglDrawing() override;
};

} // namespace allplugins
