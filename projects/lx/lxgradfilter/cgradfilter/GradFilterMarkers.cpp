#include "GradFilterMarkers.h"

namespace allplugins {

using torvane::cColour;
using tplugin::cPoint;

namespace {
cPoint pt(int x, int y) { return cPoint{static_cast<float>(x), static_cast<float>(y)}; }

// One handle at (x, y); `toward` is +1 when the middle band lies below the line (overlay y
// grows downward), -1 when it lies above.
void drawLineHandle(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected, int toward)
{
    if (!overlay)
        return;
    const cColour colour = selected ? cColour(1.0f, 0.0f, 0.0f) : cColour(1.0f, 1.0f, 0.0f);
    const int halfWidth = selected ? 5 : 3;
    const int depth = (selected ? 15 : 10) * toward;
    overlay->drawTriangle(pt(x, y + toward), pt(x + halfWidth, y + depth), pt(x - halfWidth, y + depth), colour,
                          colour);
    overlay->drawLine(pt(x, y), pt(x, y + 50 * toward), colour);
    overlay->drawLine(pt(x + 500 * toward, y), pt(x - 500 * toward, y), colour);
}
} // namespace

void cGradFilterTopLineMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    drawLineHandle(overlay, x, y, selected, 1);
}

void cGradFilterBottomLineMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    drawLineHandle(overlay, x, y, selected, -1);
}

} // namespace allplugins
