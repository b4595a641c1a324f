#pragma once
// Marker drawings that the painters of several effects' XY pads share.
#include "torvane/cPtr.h"
#include "tplugin/iWidget.h"
#include "ui/XYControlRenderer.h"

namespace allplugins {
using torvane::cPtr;

// A white dot with a small disc and four arrowheads pointing away from (x, y); larger,
// red and with wider heads while selected.
void outwardArrowsMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected);
// Four yellow arrowheads pointing at (x, y), their tips one pixel from it; larger and red
// while selected.
void inwardArrowsMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected);
// The two of them that point at (x, y) from the right and from the left, for a handle
// that only moves sideways.
void sidewaysInwardArrowsMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected);
// inwardArrowsMarker and a bracket of two arms from (x, y) in its colour, `length` pixels
// along x in the direction dx and along y in the direction dy (+1 or -1; y grows
// downwards), each first drawn in black one pixel off where `shadow` is set, so that
// the bracket opens into the rectangle whose corner the pad is.
struct CornerBracket {
    int dx = 1;
    int dy = 1;
    int length = 50;
    bool shadow = false;
};
void cornerBracketMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected,
                         const CornerBracket& bracket);
// A yellow dot, a ring around it and four small arrowheads outside the ring pointing at
// (x, y); larger and red while selected.
void targetMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected);
// Four thin wedges around (x, y), their tips 15 pixels out and their bases 2 pixels wide
// half-way in, the centre left free: black, then yellow one pixel down and right, so that
// they show on any picture. Selected: tips 25 out, bases 4 wide.
void wedgesMarker(const cPtr<tplugin::iWidget>& overlay, int x, int y, bool selected);

// A pad painter that draws wedgesMarker.
class LXWedgesMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override
    {
        wedgesMarker(overlay, x, y, selected);
    }
};

// A pad painter that draws targetMarker.
class LXTargetMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override
    {
        targetMarker(overlay, x, y, selected);
    }
};

// A pad painter that draws inwardArrowsMarker.
class LXInwardArrowsMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override
    {
        inwardArrowsMarker(overlay, x, y, selected);
    }
};

} // namespace allplugins
