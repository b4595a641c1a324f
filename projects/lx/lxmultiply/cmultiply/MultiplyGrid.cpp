/*
 * Turns the frame size and the repeat count into whole-pixel tile centres and fractional tile
 * sizes.
 */
#include "MultiplyGrid.h"

#include "MultiplyKeys.h"

#include "helpers/NumberConversions.h"

namespace allplugins {

MultiplyGrid multiplyGrid(float width, float height, float repeats, bool spread)
{
    MultiplyGrid grid;
    // 0 (a missing key) and below count as 1, not a division by zero.
    const int n = truncToInt(
        heldWithin(repeats, multiply::kRepeatsMinimum, multiply::kRepeatsMaximum, multiply::kRepeatsMinimum));
    grid.repeats = n;
    grid.stepX = truncToInt(width / static_cast<float>(n));
    grid.stepY = truncToInt(height / static_cast<float>(n));
    // For 1920 x 1080 and 3 repeats the steps are 640 and 360, which puts the first centre at
    // (-640, -360).
    grid.firstX = truncToInt(-width * 0.5f + static_cast<float>(grid.stepX / 2));
    grid.firstY = truncToInt(static_cast<float>(grid.stepY / 2) - height * 0.5f);
    // 7 repeats leave 2 of 1920 pixels over, so one more tile per side covers the strip.
    const bool partial = truncToInt(width) % n != 0 || truncToInt(height) % n != 0;
    // Spreading shrinks the tiles but not the steps: 3 repeats give tiles 480 wide every 640.
    const int sizeCount = spread && n > 1 ? n + 1 : n;
    grid.tileWidth = width / static_cast<float>(sizeCount);
    grid.tileHeight = height / static_cast<float>(sizeCount);
    grid.tilesPerSide = sizeCount + (partial ? 1 : 0);
    return grid;
}

} // namespace allplugins
