/*
 * Draws both corner markers with one shared bracket helper; the classes differ only in the
 * direction signs they pass, and neither keeps state.
 */
#include "ProjectorMarkers.h"

#include "ui/XYMarkers.h"

namespace allplugins {

namespace {
constexpr int kArmLength = 99;
} // namespace

void cProjectorTopLeftMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    cornerBracketMarker(overlay, x, y, selected, {.dx = 1, .dy = 1, .length = kArmLength});
}

void cProjectorBottomRightMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    // Negative signs turn both arms back into the region.
    cornerBracketMarker(overlay, x, y, selected, {.dx = -1, .dy = -1, .length = kArmLength});
}

} // namespace allplugins
