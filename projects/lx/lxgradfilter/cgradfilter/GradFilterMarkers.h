#pragma once
// The two line handles on the monitor: each is a long horizontal line through the handle
// with a short stem and a small triangle on the side of the middle band (below the upper
// line, above the lower one), yellow, or red and larger while the handle is selected.
#include "ui/XYControlRenderer.h"

namespace allplugins {

class cGradFilterTopLineMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

class cGradFilterBottomLineMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

} // namespace allplugins
