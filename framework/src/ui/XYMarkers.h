#pragma once
// Marker drawings that the painters of several effects' XY pads share.
#include "torvane/cPtr.h"
#include "tplugin/iWidget.h"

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

} // namespace allplugins
