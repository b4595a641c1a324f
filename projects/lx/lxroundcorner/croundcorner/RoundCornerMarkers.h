#pragma once
// The markers of the window's two corner handles: arrowheads pointing at the corner and a
// bracket of two 50-pixel lines with a one-pixel black shadow, opening into the window
// (up and right from the bottom-left corner, down and left from the top-right one).
#include "ui/XYControlRenderer.h"

namespace allplugins {

class cRoundCornerBottomLeftMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

class cRoundCornerTopRightMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

} // namespace allplugins
