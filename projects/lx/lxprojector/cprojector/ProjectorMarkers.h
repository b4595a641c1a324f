#pragma once
// The markers of the gate region's two corner pads: arrowheads pointing at the corner and
// two 99-pixel arms along the region's edges, opening into the region (down and right
// from the top-left corner, up and left from the bottom-right one).
#include "ui/XYControlRenderer.h"

namespace allplugins {

class cProjectorTopLeftMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

class cProjectorBottomRightMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

} // namespace allplugins
