#pragma once
// How an XY pad looks on the monitor: its marker on the overlay, an optional label drawn
// on the overlay picture, and the colour that frames its magnifier. Effects derive their
// own painters; the base draws a small cross.
#include <cstdint>

#include "torvane/cPtr.h"
#include "tplugin/iWidget.h"

namespace lx2d {
class Graphics;
}

namespace allplugins {
using torvane::cPtr;

class XYControlRenderer {
public:
    XYControlRenderer() = default;
    virtual ~XYControlRenderer() = default;

    // The marker at (x, y) in overlay pixels: a cross, larger and red while selected.
    virtual void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected);
    // A label near the pad's position, drawn with graphics over the overlay picture.
    virtual void drawLabel(lx2d::Graphics* graphics, int x, int y, bool selected);
    // 32-bit ARGB frame colour of the magnifier; opaque white in the base.
    virtual std::uint32_t markerColour();
};

} // namespace allplugins
