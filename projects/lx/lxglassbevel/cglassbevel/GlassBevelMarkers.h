#pragma once
// The glass bevel's handles on the monitor: the corners as targets, the inner edge of the
// bevel as two arrowheads pointing at it from the left and the right (it moves only
// sideways in effect: only its X sets the bevel width).
#include "ui/XYControlRenderer.h"

namespace allplugins {

class cGlassBevelCornerMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

class cGlassBevelInnerEdgeMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

} // namespace allplugins
