#pragma once
// The tile count of the checkerboard from the page's four size radios.
#include "tplugin/iParameterSet.h"

namespace allplugins {

// Tiles across (and down): 10 for "Large", else 20 for "Medium", else 30 for "SmallSize",
// else 50 for "tiny" (the first one on in that order), else noneOn.
int checkerTilesPerSide(tplugin::iParameterSet& parameters, int noneOn);

// What a render draws when no size radio is on; the page label then says 0 tiles.
inline constexpr int kCheckerRenderDefaultTiles = 90;

} // namespace allplugins
