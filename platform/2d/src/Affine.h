/*
 * Holds a 2D affine map as six doubles and does its arithmetic. A map starts from a Matrix or from
 * the translation and scaling builders, and chaining reads left to right: a.then(b) sends a point
 * through a first, then b. inverse() divides by the determinant untested, so invertible() has to
 * be asked first.
 */
#pragma once
// Double-precision affine map in the row-vector form of lx2d::Matrix.
#include <cmath>

#include <lx2d/Matrix.h>

namespace lx2d::detail {

struct Affine {
    double m11 = 1.0, m12 = 0.0, m21 = 0.0, m22 = 1.0, dx = 0.0, dy = 0.0;

    static Affine from(const Matrix& m)
    {
        const double* e = m.elements();
        return Affine{e[0], e[1], e[2], e[3], e[4], e[5]};
    }
    static Affine translation(double x, double y) { return Affine{1.0, 0.0, 0.0, 1.0, x, y}; }
    static Affine scaling(double sx, double sy) { return Affine{sx, 0.0, 0.0, sy, 0.0, 0.0}; }

    double mapX(double x, double y) const { return x * m11 + y * m21 + dx; }
    double mapY(double x, double y) const { return x * m12 + y * m22 + dy; }

    // This map followed by `next`.
    Affine then(const Affine& next) const
    {
        return Affine{m11 * next.m11 + m12 * next.m21,         m11 * next.m12 + m12 * next.m22,
                      m21 * next.m11 + m22 * next.m21,         m21 * next.m12 + m22 * next.m22,
                      dx * next.m11 + dy * next.m21 + next.dx, dx * next.m12 + dy * next.m22 + next.dy};
    }
    double determinant() const { return m11 * m22 - m12 * m21; }
    bool invertible() const
    {
        double d = determinant();
        // The limit is absolute: a scale of 1e-7 both ways has determinant 1e-14 and is refused.
        return std::isfinite(d) && std::fabs(d) > 1e-12;
    }
    Affine inverse() const
    {
        double d = determinant();
        Affine r;
        r.m11 = m22 / d;
        r.m12 = -m12 / d;
        r.m21 = -m21 / d;
        r.m22 = m11 / d;
        // The offset is undone through the inverted linear part: scale 2 with dx 6 gives (0 - 2 *
        // 6) / 4 = -3.
        r.dx = (m21 * dy - m22 * dx) / d;
        r.dy = (m12 * dx - m11 * dy) / d;
        return r;
    }
    bool axisAligned() const { return m12 == 0.0 && m21 == 0.0; }
};

} // namespace lx2d::detail
