/*
 * Gives a pad its default look through three virtual methods that an effect's painter can override
 * one by one.
 */
#include "ui/XYControlRenderer.h"

namespace allplugins {

using torvane::cColour;
using tplugin::cPoint;

namespace {
cPoint pt(int x, int y) { return cPoint{static_cast<float>(x), static_cast<float>(y)}; }
} // namespace

void XYControlRenderer::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    const int s = selected ? 10 : 5;
    const cColour colour = selected ? cColour(1.0f, 0.0f, 0.0f) : cColour(1.0f, 1.0f, 1.0f);
    // Unselected at x = 100, s is 5 and the line runs from 95 to 106.
    overlay->drawLine(pt(x - s, y), pt(x + s + 1, y), colour);
    overlay->drawLine(pt(x, y - s), pt(x, y + s + 1), colour);
}

void XYControlRenderer::drawLabel(lx2d::Graphics*, int, int, bool) {}

std::uint32_t XYControlRenderer::markerColour() { return 0xFFFFFFFFu; }

} // namespace allplugins
