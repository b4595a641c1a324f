#pragma once
// The markers of the three channel pads on the monitor: a dark ring of the channel's
// colour with four short white ticks while not selected; while selected, dots of the full
// colour, with white arrowheads for red and green.
#include "ui/XYControlRenderer.h"

namespace allplugins {

class cTubegunsRedMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

class cTubegunsGreenMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

class cTubegunsBlueMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

} // namespace allplugins
