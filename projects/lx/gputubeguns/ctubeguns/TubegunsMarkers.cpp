/*
 * Draws the channel markers onto an overlay widget. The three drawMarker overrides differ only in
 * the colours, dot radii and arrow flag they hand to drawChannelMarker, which picks the look from
 * the selected flag and calls drawTicks for the white triangles. Nothing is kept between calls, so
 * each call draws its marker whole.
 */
#include "TubegunsMarkers.h"

#include <initializer_list>

namespace allplugins {

using torvane::cColour;
using tplugin::cPoint;

namespace {
const cColour kTickColour(1.0f, 1.0f, 1.0f);

cPoint pt(int x, int y) { return cPoint{static_cast<float>(x), static_cast<float>(y)}; }

// Four white ticks pointing away from (x, y), tips d pixels out, bases at d / 2 with a
// half width of e (e = 0 draws them as lines).
void drawTicks(tplugin::iWidget& overlay, int x, int y, int d, int e)
{
    // Integer halving: d = 11 gives h = 5, so a tick runs from 5 to 11 pixels out; d = 20 gives 10
    // to 20.
    const int h = d / 2;
    overlay.drawTriangle(pt(x - d, y), pt(x - h, y + e), pt(x - h, y - e), kTickColour, kTickColour);
    overlay.drawTriangle(pt(x + d, y), pt(x + h, y + e), pt(x + h, y - e), kTickColour, kTickColour);
    overlay.drawTriangle(pt(x, y - d), pt(x - e, y - h), pt(x + e, y - h), kTickColour, kTickColour);
    overlay.drawTriangle(pt(x, y + d), pt(x - e, y + h), pt(x + e, y + h), kTickColour, kTickColour);
}

void drawChannelMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected, const cColour& dark,
                       const cColour& full, std::initializer_list<float> dotRadii, bool arrowsWhenSelected)
{
    if (!overlay)
        return;
    if (!selected) {
        overlay->drawCircle(pt(x, y), 20.0f, dark, dark);
        drawTicks(*overlay, x, y, 11, 0);
        return;
    }
    // Drawn in list order, so a later dot lies over the earlier ones.
    for (float radius : dotRadii)
        overlay->drawDot(pt(x, y), radius, full);
    if (arrowsWhenSelected)
        drawTicks(*overlay, x, y, 20, 2);
}
} // namespace

void cTubegunsRedMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    drawChannelMarker(overlay, x, y, selected, cColour(0.9f, 0.0f, 0.0f), cColour(1.0f, 0.0f, 0.0f),
                      {20.0f, 16.0f, 12.0f, 8.0f}, true);
}

void cTubegunsGreenMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    // The closing 20 draws the largest dot once more, over the smaller ones.
    drawChannelMarker(overlay, x, y, selected, cColour(0.0f, 0.9f, 0.0f), cColour(0.0f, 1.0f, 0.0f),
                      {20.0f, 16.0f, 12.0f, 8.0f, 20.0f}, true);
}

void cTubegunsBlueMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    // With false, a selected blue marker is its dots alone.
    drawChannelMarker(overlay, x, y, selected, cColour(0.0f, 0.0f, 0.9f), cColour(0.0f, 0.0f, 1.0f),
                      {20.0f, 16.0f, 12.0f, 8.0f}, false);
}

} // namespace allplugins
