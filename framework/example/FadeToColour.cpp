/*
 * Blends the three colour bytes of each pixel in a region toward a target held in BGR order.
 */
#include "FadeToColour.h"

#include <algorithm>
#include <cstddef>

namespace allplugins {

FadeToColour::FadeToColour(unsigned char blue, unsigned char green, unsigned char red, float share)
    : m_Target{blue, green, red}, m_Share(std::clamp(share, 0.0f, 1.0f))
{}

// Adding 0.5 rounds to nearest: 101 toward 0 at share 0.5 gives 50.5 + 0.5 = 51. The clamped share
// keeps results within a byte.
void FadeToColour::apply(EffectRegion& region)
{
    for (int y = region.y; y < region.y + region.regionHeight; ++y) {
        unsigned char* p = region.destination + static_cast<std::ptrdiff_t>(y) * region.pitch + region.x * 4;
        for (int x = 0; x < region.regionWidth; ++x, p += 4)
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned char>(p[c] + (m_Target[c] - p[c]) * m_Share + 0.5f);
    }
}

} // namespace allplugins
