/*
 * Keeps a 2D affine transform as six numbers, a 2x2 linear part followed by an offset, and applies
 * it to points as row vectors. Translate, Scale, Rotate and Multiply each build a six-element
 * operand and hand it to combine, which composes it before or after the current transform.
 * Multiply and Invert report bad input through setStatus, which keeps the error until
 * GetLastStatus reads it; the const methods just return theirs.
 */
#include <lx2d/Matrix.h>

#include <cmath>

#include "Affine.h"

namespace lx2d {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Matrix::Matrix() : m_{1.0, 0.0, 0.0, 1.0, 0.0, 0.0} {}

Matrix::Matrix(float m11, float m12, float m21, float m22, float dx, float dy) : m_{m11, m12, m21, m22, dx, dy} {}

// An Ok never clears an earlier failure, so the latest error stays recorded until GetLastStatus
// collects it and resets it to Ok.
Status Matrix::setStatus(Status status)
{
    if (status != Ok)
        lastStatus_ = status;
    return status;
}

Status Matrix::GetLastStatus()
{
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Status Matrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy)
{
    m_[0] = m11;
    m_[1] = m12;
    m_[2] = m21;
    m_[3] = m22;
    m_[4] = dx;
    m_[5] = dy;
    return Ok;
}

Status Matrix::GetElements(float elements[6]) const
{
    if (!elements)
        return InvalidParameter;
    for (int i = 0; i < 6; ++i)
        elements[i] = float(m_[i]);
    return Ok;
}

float Matrix::OffsetX() const { return float(m_[4]); }
float Matrix::OffsetY() const { return float(m_[5]); }

Status Matrix::Reset()
{
    *this = Matrix();
    return Ok;
}

void Matrix::combine(const double other[6], MatrixOrder order)
{
    // Both operands are copied before m_ is written, since each result element depends on several
    // old ones. With a scale of 2 in place, translating by 10 sends x = 1 to 22 when prepended and
    // to 12 when appended.
    const detail::Affine self{m_[0], m_[1], m_[2], m_[3], m_[4], m_[5]};
    const detail::Affine op{other[0], other[1], other[2], other[3], other[4], other[5]};
    // Prepend: the new operation acts first on a point, then this matrix.
    const detail::Affine r = order == MatrixOrderAppend ? self.then(op) : op.then(self);
    m_[0] = r.m11;
    m_[1] = r.m12;
    m_[2] = r.m21;
    m_[3] = r.m22;
    m_[4] = r.dx;
    m_[5] = r.dy;
}

Status Matrix::Multiply(const Matrix* matrix, MatrixOrder order)
{
    if (!matrix)
        return setStatus(InvalidParameter);
    const double copy[6] = {matrix->m_[0], matrix->m_[1], matrix->m_[2], matrix->m_[3], matrix->m_[4], matrix->m_[5]};
    combine(copy, order);
    return Ok;
}

Status Matrix::Translate(float offsetX, float offsetY, MatrixOrder order)
{
    const double t[6] = {1.0, 0.0, 0.0, 1.0, offsetX, offsetY};
    combine(t, order);
    return Ok;
}

Status Matrix::Scale(float scaleX, float scaleY, MatrixOrder order)
{
    const double s[6] = {scaleX, 0.0, 0.0, scaleY, 0.0, 0.0};
    combine(s, order);
    return Ok;
}

Status Matrix::Rotate(float angle, MatrixOrder order)
{
    const double a = double(angle) * kPi / 180.0;
    double c = std::cos(a), s = std::sin(a);
    // Whole quarter turns stay exact.
    if (std::fmod(double(angle), 90.0) == 0.0) {
        // The cosine of 90 degrees comes out near 6e-17 instead of 0; rounding gives c = 0 and s =
        // 1, so (1, 0) maps to exactly (0, 1).
        c = std::round(c);
        s = std::round(s);
    }
    const double r[6] = {c, s, -s, c, 0.0, 0.0};
    combine(r, order);
    return Ok;
}

Status Matrix::Invert()
{
    const detail::Affine self{m_[0], m_[1], m_[2], m_[3], m_[4], m_[5]};
    // A singular matrix is rejected before any element changes, so the old transform survives a
    // failed call.
    if (!self.invertible())
        return setStatus(InvalidParameter);
    const detail::Affine r = self.inverse();
    m_[0] = r.m11;
    m_[1] = r.m12;
    m_[2] = r.m21;
    m_[3] = r.m22;
    m_[4] = r.dx;
    m_[5] = r.dy;
    return Ok;
}

Status Matrix::TransformPoints(PointF* points, int count) const
{
    if (!points || count < 0)
        return InvalidParameter;
    for (int i = 0; i < count; ++i) {
        // Both coordinates are read first because the new Y still needs the old X.
        const double x = points[i].X, y = points[i].Y;
        points[i].X = float(x * m_[0] + y * m_[2] + m_[4]);
        points[i].Y = float(x * m_[1] + y * m_[3] + m_[5]);
    }
    return Ok;
}

Status Matrix::TransformPoints(Point* points, int count) const
{
    if (!points || count < 0)
        return InvalidParameter;
    for (int i = 0; i < count; ++i) {
        const double x = points[i].X, y = points[i].Y;
        // Rounds to nearest with halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        points[i].X = int(std::lround(x * m_[0] + y * m_[2] + m_[4]));
        points[i].Y = int(std::lround(x * m_[1] + y * m_[3] + m_[5]));
    }
    return Ok;
}

bool Matrix::IsIdentity() const
{
    // Compares without tolerance, so a transform that was undone with a small rounding residue
    // does not count as identity.
    return m_[0] == 1.0 && m_[1] == 0.0 && m_[2] == 0.0 && m_[3] == 1.0 && m_[4] == 0.0 && m_[5] == 0.0;
}

bool Matrix::IsInvertible() const { return detail::Affine{m_[0], m_[1], m_[2], m_[3], m_[4], m_[5]}.invertible(); }

bool Matrix::Equals(const Matrix* matrix) const
{
    if (!matrix)
        return false;
    for (int i = 0; i < 6; ++i)
        if (m_[i] != matrix->m_[i])
            return false;
    return true;
}

} // namespace lx2d
