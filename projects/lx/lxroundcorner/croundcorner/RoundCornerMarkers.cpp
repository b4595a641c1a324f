#include "RoundCornerMarkers.h"

#include "ui/XYMarkers.h"

namespace allplugins {

namespace {
using torvane::cColour;
using tplugin::cPoint;

constexpr int kBracketLength = 50;

cPoint pt(int x, int y) { return cPoint{static_cast<float>(x), static_cast<float>(y)}; }

// dx, dy: the directions the bracket's arms go in (+1 or -1).
void bracketMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected, int dx, int dy)
{
    if (!overlay)
        return;
    inwardArrowsMarker(overlay, x, y, selected);
    const cColour colour = selected ? cColour(1.0f, 0.0f, 0.0f) : cColour(1.0f, 1.0f, 0.0f);
    const cColour shadow(0.0f, 0.0f, 0.0f);
    overlay->drawLine(pt(x, y + 1), pt(x + dx * kBracketLength, y + 1), shadow);
    overlay->drawLine(pt(x + 1, y), pt(x + 1, y + dy * kBracketLength), shadow);
    overlay->drawLine(pt(x, y), pt(x + dx * kBracketLength, y), colour);
    overlay->drawLine(pt(x, y), pt(x, y + dy * kBracketLength), colour);
}
} // namespace

void cRoundCornerBottomLeftMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    bracketMarker(overlay, x, y, selected, 1, -1);
}

void cRoundCornerTopRightMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    bracketMarker(overlay, x, y, selected, -1, 1);
}

} // namespace allplugins
