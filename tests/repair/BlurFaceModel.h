#pragma once
// What the face blur should produce, worked out here from its formulas and independently
// of the plug-in: the region of a setting, the two blur kernels run in place over the
// region as the integer 3 x 3 correlation does, and the strength of the soft-edged mask at
// a point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "lxhost/Picture.h"

namespace repairtest {

struct Region {
    int halfWidth, halfHeight, left, top;
    int width() const { return 2 * halfWidth; }
    int height() const { return 2 * halfHeight; }
    bool contains(int x, int y) const { return x >= left && x < left + width() && y >= top && y < top + height(); }
};

// Half width trunc((8 - aspect) x size), half height trunc((aspect + 8) x size), products
// in single precision, around the truncated centre.
inline Region regionOf(float size, float aspect, float centreX, float centreY)
{
    Region r;
    r.halfWidth = static_cast<int>((8.0f - aspect) * size);
    r.halfHeight = static_cast<int>((aspect + 8.0f) * size);
    r.left = static_cast<int>(centreX) - r.halfWidth;
    r.top = static_cast<int>(centreY) - r.halfHeight;
    return r;
}

// Mask strength 0..1 at a point given relative to the region's centre. The shape is the
// ellipse (0) or rectangle (1) inside the region, 3 in from the sides and 6 from top and
// bottom; full strength inside the shape shrunk by `inner`, falling linearly to 0 at the
// shape's edge along the line from the centre.
inline double maskStrength(int shape, const Region& region, double inner, double dx, double dy)
{
    const double a = region.halfWidth - 3.0;
    const double b = region.halfHeight - 6.0;
    const double rho = shape == 1 ? std::max(std::fabs(dx) / a, std::fabs(dy) / b)
                                  : std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
    if (rho >= 1.0)
        return 0.0;
    if (rho <= inner)
        return 1.0;
    return (1.0 - rho) / (1.0 - inner);
}

// Mask strength at a distance rho from the centre in units of the shape's half sizes.
inline double strengthAt(double rho, double inner)
{
    if (rho >= 1.0)
        return 0.0;
    if (rho <= inner)
        return 1.0;
    return (1.0 - rho) / (1.0 - inner);
}

// The distance from the centre in units of the shape's half sizes.
inline double shapeRadius(int shape, const Region& region, double dx, double dy)
{
    const double a = region.halfWidth - 3.0;
    const double b = region.halfHeight - 6.0;
    return shape == 1 ? std::max(std::fabs(dx) / a, std::fabs(dy) / b)
                      : std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
}

// The region's pixels at full resolution, blue, green, red a pixel.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<int> samples;
    int& at(int x, int y, int c) { return samples[(static_cast<size_t>(y) * width + x) * 3 + c]; }
    int at(int x, int y, int c) const { return samples[(static_cast<size_t>(y) * width + x) * 3 + c]; }
};

inline Surface surfaceOf(const lxhost::Picture& frame, const Region& region)
{
    Surface s;
    s.width = region.width();
    s.height = region.height();
    s.samples.resize(static_cast<size_t>(s.width) * s.height * 3);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            for (int c = 0; c < 3; ++c)
                s.at(x, y, c) = frame.row8(region.top + y)[4 * (region.left + x) + c];
    return s;
}

// One integer 3 x 3 correlation in place, top row to bottom, left to right: the first and
// last rows and columns keep their values; sums are divided with truncation and clamped.
inline void correlateInPlace(Surface& s, const int kernel[9], int divisor)
{
    for (int y = 1; y < s.height - 1; ++y)
        for (int x = 1; x < s.width - 1; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        sum += kernel[(j + 1) * 3 + (i + 1)] * s.at(x + i, y + j, c);
                s.at(x, y, c) = std::clamp(sum / divisor, 0, 255);
            }
}

// A blur pass: 4 1 4 / 1 0 1 / 4 1 4 over 20, then 0 4 1 / 4 0 4 / 1 4 0 over 18.
inline void blurPasses(Surface& s, int passes)
{
    static const int kA[9] = {4, 1, 4, 1, 0, 1, 4, 1, 4};
    static const int kB[9] = {0, 4, 1, 4, 0, 4, 1, 4, 0};
    for (int p = 0; p < passes; ++p) {
        correlateInPlace(s, kA, 20);
        correlateInPlace(s, kB, 18);
    }
}

} // namespace repairtest
