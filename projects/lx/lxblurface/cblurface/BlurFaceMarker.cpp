/*
 * Draws four triangles around a point, facing left, right, up and down, with size and colour
 * chosen by the selected flag.
 */
#include "BlurFaceMarker.h"

#include "torvane/cColour.h"

namespace allplugins {

void cBlurFaceMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    const int d = selected ? 20 : 11;
    // At 0 the two base points of a triangle coincide, leaving a line.
    const int e = selected ? 2 : 0;
    const torvane::cColour colour = selected ? torvane::cColour(1.0f, 0.0f, 0.0f) : torvane::cColour(1.0f, 1.0f, 1.0f);
    // Integer halving: 11 gives 5, so a stroke spans 5 to 11 pixels from the centre.
    const int h = d / 2;
    auto point = [](int px, int py) { return tplugin::cPoint{static_cast<float>(px), static_cast<float>(py)}; };
    overlay->drawTriangle(point(x - d, y), point(x - h, y + e), point(x - h, y - e), colour, colour);
    overlay->drawTriangle(point(x + d, y), point(x + h, y + e), point(x + h, y - e), colour, colour);
    overlay->drawTriangle(point(x, y - d), point(x - e, y - h), point(x + e, y - h), colour, colour);
    overlay->drawTriangle(point(x, y + d), point(x - e, y + h), point(x + e, y + h), colour, colour);
}

} // namespace allplugins
