#pragma once
// Colours of a linear gradient as a function of the position t in 0..1, tabulated finely enough that linear
// interpolation between entries stays within a fraction of an 8-bit step. The ends and the middle are exact
// entries.
#include <functional>
#include <vector>

#include <lx2d/Color.h>

#include "PixelTypes.h"

namespace lx2d::detail {

class GradientRamp {
public:
    static constexpr int kSteps = 4096;

    // colourAt(t) gives the exact colour at t; it is sampled at kSteps + 1 points.
    explicit GradientRamp(const std::function<Px16(double)>& colourAt);

    Px16 at(double t) const
    {
        if (!(t > 0.0))
            return entries_[0];
        if (t >= 1.0)
            return entries_[kSteps];
        const unsigned scaled = unsigned(t * double(kSteps * 256));
        const unsigned i = scaled >> 8, f = scaled & 255u;
        const Px16& a = entries_[i];
        const Px16& b = entries_[i + 1];
        auto mix = [f](unsigned x, unsigned y) { return std::uint16_t((x * (256u - f) + y * f + 128u) >> 8); };
        return Px16{mix(a.b, b.b), mix(a.g, b.g), mix(a.r, b.r), mix(a.a, b.a)};
    }

private:
    std::vector<Px16> entries_;
};

} // namespace lx2d::detail
