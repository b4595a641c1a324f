/*
 * Draws pad markers from dots, lines and triangles placed at whole-pixel offsets around the pad's
 * point, with larger offsets while the pad is selected. The inward-arrow markers are layered: the
 * corner bracket calls the four-arrow marker, which calls the sideways one, and all three take
 * their look from one helper, so a change there reaches them all. The other markers carry their
 * own numbers. No state is kept between calls, and a null overlay draws nothing.
 */
#include "ui/XYMarkers.h"

namespace allplugins {

using torvane::cColour;
using tplugin::cPoint;

namespace {
cPoint pt(int x, int y) { return cPoint{static_cast<float>(x), static_cast<float>(y)}; }

// Arrowheads pointing at a point: colour, base distance d from it and half base width e.
struct InwardArrowheads {
    cColour colour;
    int d;
    int e;
};

// Unselected, d = 10 and e = 3 give heads that reach from 1 to 10 pixels off the point and are 6
// pixels wide at the base.
InwardArrowheads inwardArrowheads(bool selected)
{
    if (selected)
        return {cColour(1.0f, 0.0f, 0.0f), 15, 5};
    return {cColour(1.0f, 1.0f, 0.0f), 10, 3};
}
} // namespace

void outwardArrowsMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    const cColour arrow = selected ? cColour(1.0f, 0.0f, 0.0f) : cColour(1.0f, 1.0f, 1.0f);
    const cColour disc = selected ? cColour(1.0f, 0.5f, 0.5f) : cColour(0.1f, 0.1f, 0.1f);
    const int d = selected ? 20 : 11;
    const int e = selected ? 2 : 0;
    // Whole-number division: 11 gives 5 and 20 gives 10. Unselected, e is 0, so both base corners
    // coincide and each arrow narrows to a line from 5 to 11 pixels out.
    const int h = d / 2;
    const cPoint centre = pt(x, y);
    overlay->drawDot(centre, 5.0f, cColour(1.0f, 1.0f, 1.0f));
    overlay->drawCircle(centre, 3.0f, disc, disc);
    overlay->drawTriangle(pt(x - d, y), pt(x - h, y + e), pt(x - h, y - e), arrow, arrow);
    overlay->drawTriangle(pt(x + d, y), pt(x + h, y + e), pt(x + h, y - e), arrow, arrow);
    overlay->drawTriangle(pt(x, y - d), pt(x - e, y - h), pt(x + e, y - h), arrow, arrow);
    overlay->drawTriangle(pt(x + e, y + h), pt(x - e, y + h), pt(x, y + d), arrow, arrow);
}

void sidewaysInwardArrowsMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    const InwardArrowheads a = inwardArrowheads(selected);
    overlay->drawTriangle(pt(x + 1, y), pt(x + a.d, y + a.e), pt(x + a.d, y - a.e), a.colour, a.colour);
    overlay->drawTriangle(pt(x - 1, y), pt(x - a.d, y + a.e), pt(x - a.d, y - a.e), a.colour, a.colour);
}

void inwardArrowsMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    // Supplies the left and right heads; the pair below and above is added here with the same
    // helper values, so all four match.
    sidewaysInwardArrowsMarker(overlay, x, y, selected);
    const InwardArrowheads a = inwardArrowheads(selected);
    overlay->drawTriangle(pt(x, y + 1), pt(x + a.e, y + a.d), pt(x - a.e, y + a.d), a.colour, a.colour);
    overlay->drawTriangle(pt(x, y - 1), pt(x + a.e, y - a.d), pt(x - a.e, y - a.d), a.colour, a.colour);
}

void cornerBracketMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected,
                         const CornerBracket& bracket)
{
    if (!overlay)
        return;
    inwardArrowsMarker(overlay, x, y, selected);
    const cColour colour = inwardArrowheads(selected).colour;
    // The direction is a factor on the length: x = 200, dx = -1 and length 50 end the arm at 150.
    const int endX = x + bracket.dx * bracket.length, endY = y + bracket.dy * bracket.length;
    // The shadow comes before the coloured arms so that they stay on top. Its offset is down for
    // the horizontal arm and right for the vertical one, whatever dx and dy are.
    if (bracket.shadow) {
        const cColour black(0.0f, 0.0f, 0.0f);
        overlay->drawLine(pt(x, y + 1), pt(endX, y + 1), black);
        overlay->drawLine(pt(x + 1, y), pt(x + 1, endY), black);
    }
    overlay->drawLine(pt(x, y), pt(endX, y), colour);
    overlay->drawLine(pt(x, y), pt(x, endY), colour);
}

void targetMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    const cColour colour = selected ? cColour(1.0f, 0.0f, 0.0f) : cColour(1.0f, 1.0f, 0.0f);
    // Each distance builds on the one before, so the heads stay clear of the ring: 6, 8 and 13
    // unselected, 9, 11 and 19 selected.
    const int ring = selected ? 9 : 6;
    const int tip = ring + 2;
    const int base = tip + (selected ? 8 : 5);
    const int e = selected ? 4 : 3;
    overlay->drawCircle(pt(x, y), 1.5f, colour, colour);
    overlay->drawDot(pt(x, y), static_cast<float>(ring), colour);
    overlay->drawTriangle(pt(x + tip, y), pt(x + base, y + e), pt(x + base, y - e), colour, colour);
    overlay->drawTriangle(pt(x - tip, y), pt(x - base, y + e), pt(x - base, y - e), colour, colour);
    overlay->drawTriangle(pt(x, y + tip), pt(x + e, y + base), pt(x - e, y + base), colour, colour);
    overlay->drawTriangle(pt(x, y - tip), pt(x + e, y - base), pt(x - e, y - base), colour, colour);
}

void wedgesMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    const int d = selected ? 25 : 15;
    const int e = selected ? 2 : 1;
    // Rounds down: 15 gives 7 and 25 gives 12, the distance from the centre at which the wedge
    // bases lie.
    const int f = d / 2;
    auto wedges = [&](int cx, int cy, const cColour& colour) {
        overlay->drawTriangle(pt(cx - d, cy), pt(cx - f, cy + e), pt(cx - f, cy - e), colour, colour);
        overlay->drawTriangle(pt(cx + d, cy), pt(cx + f, cy + e), pt(cx + f, cy - e), colour, colour);
        overlay->drawTriangle(pt(cx, cy - d), pt(cx + e, cy - f), pt(cx - e, cy - f), colour, colour);
        overlay->drawTriangle(pt(cx, cy + d), pt(cx + e, cy + f), pt(cx - e, cy + f), colour, colour);
    };
    // Black must come first: the yellow pass, shifted by one pixel, then leaves a dark edge at the
    // upper left. Both colours stay the same when selected; only the size changes.
    wedges(x, y, cColour(0.0f, 0.0f, 0.0f));
    wedges(x + 1, y + 1, cColour(1.0f, 1.0f, 0.0f));
}

} // namespace allplugins
