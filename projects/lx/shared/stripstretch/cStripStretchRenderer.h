#pragma once
// The strip stretch's renderer: its OpenGL pass redraws the frame (texture slot 0) as 20
// textured quads between the strip edges of the frame's layout, shifted by the trim and
// squeezed about the frame centre; what the quads leave uncovered stays transparent black.
// It has no 2-D pass of its own.
#include "StripLayout.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

class cStripStretchRenderer : public OpenglRenderer {
public:
    // The variant outlives the renderer (it is a plug-in's constant).
    explicit cStripStretchRenderer(const StripStretchVariant& variant);

    void doOpenglDrawing() override;

private:
    const StripStretchVariant& m_Variant;
};

} // namespace allplugins
