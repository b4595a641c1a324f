#pragma once
// Pixel-centre scan conversion of a polygon (even-odd rule): calls fn(y, x0, x1) for each run of pixels
// x0 .. x1 - 1 of row y whose centres (x + 0.5, y + 0.5) lie inside, clipped to a box.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PixelTypes.h"

namespace lx2d::detail {

struct DPoint {
    double x = 0.0, y = 0.0;
};

template <class Fn>
void forEachPolygonSpan(const DPoint* pts, int n, const PixelBox& clip, std::vector<double>& crossings, Fn&& fn)
{
    if (n < 3 || clip.empty())
        return;
    double minY = pts[0].y, maxY = pts[0].y;
    for (int i = 1; i < n; ++i) {
        minY = std::min(minY, pts[i].y);
        maxY = std::max(maxY, pts[i].y);
    }
    const int y0 = std::max(clip.y, int(std::ceil(minY - 0.5)));
    const int y1 = std::min(clip.bottom(), int(std::ceil(maxY - 0.5)));
    for (int y = y0; y < y1; ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (int i = 0; i < n; ++i) {
            const DPoint& a = pts[i];
            const DPoint& b = pts[(i + 1) % n];
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int xa = std::max(clip.x, int(std::ceil(crossings[k] - 0.5)));
            const int xb = std::min(clip.right(), int(std::ceil(crossings[k + 1] - 0.5)));
            if (xa < xb)
                fn(y, xa, xb);
        }
    }
}

} // namespace lx2d::detail
