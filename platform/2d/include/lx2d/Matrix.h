#pragma once
// 3x2 affine matrix in row-vector form: a point (x, y) maps to
// (x * m11 + y * m21 + dx, x * m12 + y * m22 + dy).
// Prepend applies the new operation before the existing ones, Append after them.
#include <lx2d/Geometry.h>
#include <lx2d/Status.h>

namespace lx2d {

enum MatrixOrder {
    MatrixOrderPrepend = 0,
    MatrixOrderAppend = 1,
};

class Matrix {
public:
    Matrix();
    Matrix(float m11, float m12, float m21, float m22, float dx, float dy);

    Status SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
    Status GetElements(float elements[6]) const;
    float OffsetX() const;
    float OffsetY() const;

    Status Reset();
    Status Multiply(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status Translate(float offsetX, float offsetY, MatrixOrder order = MatrixOrderPrepend);
    Status Scale(float scaleX, float scaleY, MatrixOrder order = MatrixOrderPrepend);
    // Degrees; positive angles turn clockwise on screen (y points down).
    Status Rotate(float angle, MatrixOrder order = MatrixOrderPrepend);
    Status Invert();

    Status TransformPoints(PointF* points, int count = 1) const;
    Status TransformPoints(Point* points, int count = 1) const;

    bool IsIdentity() const;
    bool IsInvertible() const;
    bool Equals(const Matrix* matrix) const;

    Status GetLastStatus();

    // Full-precision elements, for the layer's own use.
    const double* elements() const { return m_; }

private:
    void combine(const double other[6], MatrixOrder order);
    Status setStatus(Status status);

    double m_[6];
    Status lastStatus_ = Ok;
};

} // namespace lx2d
