/*
 * Draws the glass bevel's handles by passing each drawMarker call on to a ready-made arrow shape,
 * which receives position and selection unchanged.
 */
#include "GlassBevelMarkers.h"

#include "ui/XYMarkers.h"

namespace allplugins {

void cGlassBevelCornerMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    outwardArrowsMarker(overlay, x, y, selected);
}

void cGlassBevelInnerEdgeMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    sidewaysInwardArrowsMarker(overlay, x, y, selected);
}

} // namespace allplugins
