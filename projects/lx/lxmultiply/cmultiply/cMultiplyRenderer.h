#pragma once
// Paints the multiply: the background colour over the whole frame, then the grid of
// tiles, each the whole picture scaled to its tile.
#include "render/OpenglRenderer.h"

namespace allplugins {

class cMultiplyRenderer : public OpenglRenderer {
public:
    void doOpenglDrawing() override;
};

} // namespace allplugins
