/*
 * Turns the frame size, the centre pad and the crop into the quarter sizes and the one set of
 * texture margins that the renderer uses for every quarter.
 */
#include "QuadSplitWindow.h"

#include "helpers/NumberConversions.h"

namespace allplugins {

QuadSplitLayout quadSplitLayout(int width, int height)
{
    return {.quarterWidth = width / 2, .quarterHeight = height / 2, .offsetX = width / 4, .offsetY = height / 4};
}

long long quadSplitLineOffset(float centreY)
{
    // Widened first: a stored value at the top of the int range would overflow.
    long long n = truncToInt(centreY);
    if (n % 2 == 0)
        ++n;
    return n + 1;
}

PictureMargins quadSplitWindow(const QuadSplitLayout& layout, float centreX, float centreY, float crop)
{
    // At crop 100 k is 0.25, so with no shift all four margins are 0.5 and meet in the middle.
    const float k = crop / 400.0f;
    const float sx = centreX / static_cast<float>(layout.quarterWidth) * 0.5f;
    const float sy = static_cast<float>(quadSplitLineOffset(centreY)) / static_cast<float>(layout.quarterHeight) * 0.5f;
    return {.left = 0.25f + k - sx, .right = 0.25f + k + sx, .top = 0.25f + k - sy, .bottom = 0.25f + k + sy};
}

} // namespace allplugins
