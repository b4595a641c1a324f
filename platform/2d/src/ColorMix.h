#pragma once
// Interpolation between two straight colours, in the stored values or in linear light (gamma 2.2). Alpha is
// always interpolated linearly.
#include <cmath>
#include <cstdint>

#include <lx2d/Color.h>

#include "PixelTypes.h"

namespace lx2d::detail {

constexpr double kGradientGamma = 2.2;

// A colour as four doubles 0..1 (red, green, blue, alpha); with gamma the colour channels are linear light.
struct MixColor {
    double c[4] = {0.0, 0.0, 0.0, 0.0};

    static MixColor from(const Color& color, bool gamma)
    {
        MixColor m;
        const double v[4] = {color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0, color.GetA() / 255.0};
        for (int i = 0; i < 4; ++i)
            m.c[i] = (gamma && i < 3) ? std::pow(v[i], kGradientGamma) : v[i];
        return m;
    }

    static MixColor lerp(const MixColor& a, const MixColor& b, double f)
    {
        MixColor m;
        for (int i = 0; i < 4; ++i)
            m.c[i] = a.c[i] + (b.c[i] - a.c[i]) * f;
        return m;
    }

    Px16 toPx16(bool gamma) const
    {
        double v[4];
        for (int i = 0; i < 4; ++i) {
            double x = c[i] < 0.0 ? 0.0 : (c[i] > 1.0 ? 1.0 : c[i]);
            if (gamma && i < 3)
                x = std::pow(x, 1.0 / kGradientGamma);
            v[i] = x;
        }
        auto q = [](double x) { return std::uint16_t(x * 65535.0 + 0.5); };
        return Px16{q(v[2]), q(v[1]), q(v[0]), q(v[3])};
    }
};

} // namespace lx2d::detail
