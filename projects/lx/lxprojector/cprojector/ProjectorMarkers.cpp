#include "ProjectorMarkers.h"

#include "ui/XYMarkers.h"

namespace allplugins {

namespace {
using torvane::cColour;
using tplugin::cPoint;

constexpr int kArmLength = 99;

cPoint pt(int x, int y) { return cPoint{static_cast<float>(x), static_cast<float>(y)}; }

// dx, dy: the directions the arms go in (+1 or -1; overlay y grows downwards).
void cornerMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected, int dx, int dy)
{
    if (!overlay)
        return;
    inwardArrowsMarker(overlay, x, y, selected);
    const cColour colour = selected ? cColour(1.0f, 0.0f, 0.0f) : cColour(1.0f, 1.0f, 0.0f);
    overlay->drawLine(pt(x, y), pt(x + dx * kArmLength, y), colour);
    overlay->drawLine(pt(x, y), pt(x, y + dy * kArmLength), colour);
}
} // namespace

void cProjectorTopLeftMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    cornerMarker(overlay, x, y, selected, 1, 1);
}

void cProjectorBottomRightMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    cornerMarker(overlay, x, y, selected, -1, -1);
}

} // namespace allplugins
