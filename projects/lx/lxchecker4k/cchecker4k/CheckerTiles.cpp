/*
 * Reduces the four size switches to one tile count by testing them in a fixed order, so the answer
 * is settled even when several read true or none does.
 */
#include "CheckerTiles.h"

#include "Checker4kKeys.h"

namespace allplugins {

int checkerTilesPerSide(tplugin::iParameterSet& parameters, int noneOn)
{
    const bool tiny = parameters.getBool(checker4k::kTiny, false);
    const bool small = parameters.getBool(checker4k::kSmall, false);
    const bool medium = parameters.getBool(checker4k::kMedium, false);
    const bool large = parameters.getBool(checker4k::kLarge, false);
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
