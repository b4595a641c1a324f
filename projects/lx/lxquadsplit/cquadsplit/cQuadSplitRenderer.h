#pragma once
// Draws the quad split's quarters: each chosen source through the shared crop window, in
// its quarter of the frame; quarters without a source stay transparent.
#include "render/OpenglRenderer.h"

namespace allplugins {

class cQuadSplitRenderer : public OpenglRenderer {
public:
    cQuadSplitRenderer() { setUse2D(true); }
    void doOpenglDrawing() override;
};

} // namespace allplugins
