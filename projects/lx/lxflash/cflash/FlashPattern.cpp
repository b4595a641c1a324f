#include "FlashPattern.h"

#include <cstdint>

namespace allplugins {

bool FlashPattern::showsPicture(int frame) const
{
    // In 64 bits: stored values may be anything an int holds, and their sums may not.
    const std::int64_t cycle = static_cast<std::int64_t>(on) + off;
    if (cycle <= 0)
        return true;
    const std::int64_t intoRange = static_cast<std::int64_t>(frame) - start - 1;
    std::int64_t phase = intoRange % cycle;
    if (phase < 0)
        phase += cycle;
    return phase < on;
}

} // namespace allplugins
