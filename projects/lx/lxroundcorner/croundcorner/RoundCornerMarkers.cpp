/*
 * Draws both corner handles with one shared bracket routine; only the directions differ. Picture y
 * grows downwards, so dy = -1 opens a bracket upwards and dy = 1 downwards.
 */
#include "RoundCornerMarkers.h"

#include "ui/XYMarkers.h"

namespace allplugins {

namespace {
constexpr int kBracketLength = 50;
} // namespace

void cRoundCornerBottomLeftMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    cornerBracketMarker(overlay, x, y, selected, {.dx = 1, .dy = -1, .length = kBracketLength, .shadow = true});
}

void cRoundCornerTopRightMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    cornerBracketMarker(overlay, x, y, selected, {.dx = -1, .dy = 1, .length = kBracketLength, .shadow = true});
}

} // namespace allplugins
