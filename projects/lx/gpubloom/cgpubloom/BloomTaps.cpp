/*
 * Splits each linear sample between the whole texels on either side of it, so the weights add up
 * to twice the passes.
 */
#include "BloomTaps.h"

#include <algorithm>
#include <cmath>

namespace allplugins {

BloomTaps BloomTaps::of(int passes, double step)
{
    BloomTaps taps;
    // The negated comparison also turns away a NaN step.
    if (passes <= 0 || !(step >= 0.0))
        return taps;
    // With 2 passes and step 0.5 the samples lie at -1, -0.5, 0 and 0.5: first is -1, last is 1,
    // the weights 1.5, 2 and 0.5.
    const int first = static_cast<int>(std::floor(-passes * step));
    const int last = static_cast<int>(std::ceil((passes - 1) * step));
    if (last - first + 1 > kMaximum)
        return taps;
    taps.first = first;
    taps.weights.assign(static_cast<size_t>(last - first + 1), 0.0f);
    for (int k = first; k <= last; ++k) {
        double weight = 0.0;
        for (int i = -passes; i < passes; ++i)
            weight += std::max(0.0, 1.0 - std::abs(i * step - k));
        taps.weights[static_cast<size_t>(k - first)] = static_cast<float>(weight);
    }
    return taps;
}

} // namespace allplugins
