/*
 * Draws a pointer's X from one arm mirrored into four directions with a square over its middle,
 * and packs the same m_Colour into an integer.
 */
#include "DeadPixelMarker.h"

#include "helpers/ColourHelpers.h"

namespace allplugins {

cDeadPixelMarker::cDeadPixelMarker(torvane::cColour colour, torvane::cColour edgeColour)
    : m_Colour(colour), m_EdgeColour(edgeColour)
{}

void cDeadPixelMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Each arm: a corner next to the marked point, two corners out along a diagonal.
    // Directions (right, down) per arm: up-right, up-left, down-left, down-right.
    const float directions[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    // For the mark (100, 50) the up-right arm {1, -1} has its tip at (100.5, 49.5) and its outer
    // corners at (117, 28) and (122, 34). The two outer corners use different offsets, which gives
    // the arm its width.
    for (const auto& d : directions) {
        const tplugin::cPoint tip{fx + 0.5f * d[0], fy + 0.5f * d[1]};
        const tplugin::cPoint outer1{fx + 17.0f * d[0], fy + 22.0f * d[1]};
        const tplugin::cPoint outer2{fx + 22.0f * d[0], fy + 16.0f * d[1]};
        if (selected)
            overlay->fillTriangle(tip, outer1, outer2, m_Colour);
        else
            overlay->drawTriangle(tip, outer1, outer2, m_Colour, m_EdgeColour);
    }
    // Half the square's side: 1 pixel across when selected, 3 when not.
    const float h = selected ? 0.5f : 1.5f;
    overlay->drawQuad(tplugin::cPoint{fx - h, fy - h}, tplugin::cPoint{fx + h, fy - h}, tplugin::cPoint{fx + h, fy + h},
                      tplugin::cPoint{fx - h, fy + h}, m_Colour);
}

std::uint32_t cDeadPixelMarker::markerColour()
{
    unsigned char red = 0, green = 0, blue = 0;
    colourToRGBBytes(m_Colour, red, green, blue);
    // Bytes 255, 128, 0 give 0xFFFF8000.
    return 0xFF000000u | (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
           static_cast<std::uint32_t>(blue);
}

} // namespace allplugins
