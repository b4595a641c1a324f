#include "CheckerTiles.h"

namespace allplugins {

int checkerTilesPerSide(tplugin::iParameterSet& parameters, int noneOn)
{
    const bool tiny = parameters.getBool(L"tiny", false);
    const bool small = parameters.getBool(L"SmallSize", false);
    const bool medium = parameters.getBool(L"Medium", false);
    const bool large = parameters.getBool(L"Large", false);
    if (large)
        return 10;
    if (medium)
        return 20;
    if (small)
        return 30;
    if (tiny)
        return 50;
    return noneOn;
}

} // namespace allplugins
