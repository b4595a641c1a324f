/*
 * Walks a path's points once and emits figures made of straight pieces, splitting each cubic
 * Bezier into equal parameter steps. Points and types are parallel arrays, and entries beyond the
 * shorter one are ignored. A start point, or the first point after a closed subpath, opens a new
 * figure.
 */
#include "PathFlattening.h"

#include <algorithm>
#include <cmath>

#include <lx2d/GraphicsPath.h>

namespace lx2d::detail {

std::vector<FlatFigure> flattenPath(const std::vector<PointF>& points, const std::vector<std::uint8_t>& types,
                                    double tolerance)
{
    std::vector<FlatFigure> figures;
    const int n = int(std::min(points.size(), types.size()));
    // Keeps the division below finite when the tolerance passed in is zero or negative.
    tolerance = std::max(tolerance, 1e-4);
    FlatFigure* figure = nullptr;
    int last = -1;
    for (int i = 0; i < n; ++i) {
        const int kind = types[i] & PathPointTypePathTypeMask;
        if (kind == PathPointTypeStart || !figure) {
            figures.emplace_back();
            // Taken afresh after each emplace_back, which may move the figures in memory.
            figure = &figures.back();
            figure->vertices.push_back(FlatVertex{points[i].X, points[i].Y, i, i, 0.0});
            last = i;
        } else if (kind == PathPointTypeBezier && i + 2 < n) {
            const PointF& p0 = points[last];
            const PointF& p1 = points[i];
            const PointF& p2 = points[i + 1];
            const PointF& p3 = points[i + 2];
            // The second differences of the control points bound the bend: n equal steps deviate
            // by at most 0.75 * dd / n^2. For dd = 12 and a tolerance of 0.25 that gives sqrt(36)
            // = 6 pieces; the cap of 256 wins over the tolerance.
            const double ddx = std::max(std::fabs(p0.X - 2.0 * p1.X + p2.X), std::fabs(p1.X - 2.0 * p2.X + p3.X));
            const double ddy = std::max(std::fabs(p0.Y - 2.0 * p1.Y + p2.Y), std::fabs(p1.Y - 2.0 * p2.Y + p3.Y));
            const double dd = std::hypot(ddx, ddy);
            const int pieces = std::clamp(int(std::ceil(std::sqrt(0.75 * dd / tolerance))), 1, 256);
            for (int k = 1; k <= pieces; ++k) {
                const double t = double(k) / pieces;
                const double u = 1.0 - t;
                const double b0 = u * u * u, b1 = 3.0 * u * u * t, b2 = 3.0 * u * t * t, b3 = t * t * t;
                const double x = b0 * p0.X + b1 * p1.X + b2 * p2.X + b3 * p3.X;
                const double y = b0 * p0.Y + b1 * p1.Y + b2 * p2.Y + b3 * p3.Y;
                figure->vertices.push_back(FlatVertex{x, y, last, i + 2, t});
            }
            // Moves on to the curve's end point, so the close flag tested below is read from
            // there.
            i += 2;
            last = i;
        } else {
            figure->vertices.push_back(FlatVertex{points[i].X, points[i].Y, last, i, 1.0});
            last = i;
        }
        if (types[i] & PathPointTypeCloseSubpath) {
            figure->closed = true;
            figure = nullptr;
        }
    }
    return figures;
}

} // namespace lx2d::detail
