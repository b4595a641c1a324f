/*
 * Plain value types that start at zero and can be used in constant expressions. Integer points and
 * rectangles convert implicitly to their float forms; sizes do not, and nothing converts back.
 * Rectangles store a corner and a size, and work out the right and bottom edges on request. Values
 * are kept as given: no constructor checks or normalises them.
 */
#pragma once
// Points, sizes and rectangles in integer and float forms (x to the right, y downwards).

namespace lx2d {

struct Point {
    int X = 0;
    int Y = 0;
    constexpr Point() = default;
    constexpr Point(int x, int y) : X(x), Y(y) {}
    // Plain int arithmetic: the caller keeps the sums within range.
    constexpr Point operator+(const Point& o) const { return Point(X + o.X, Y + o.Y); }
    constexpr Point operator-(const Point& o) const { return Point(X - o.X, Y - o.Y); }
    constexpr bool Equals(const Point& o) const { return X == o.X && Y == o.Y; }
};

struct PointF {
    float X = 0.0f;
    float Y = 0.0f;
    constexpr PointF() = default;
    constexpr PointF(float x, float y) : X(x), Y(y) {}
    // Exact for coordinates up to 16777216 in magnitude; beyond that a float cannot hold every
    // integer and the value is rounded.
    constexpr PointF(const Point& p) : X(float(p.X)), Y(float(p.Y)) {}
    constexpr PointF operator+(const PointF& o) const { return PointF(X + o.X, Y + o.Y); }
    constexpr PointF operator-(const PointF& o) const { return PointF(X - o.X, Y - o.Y); }
    // Exact comparison without a tolerance, so results of different calculations may differ in the
    // last bit and count as unequal.
    constexpr bool Equals(const PointF& o) const { return X == o.X && Y == o.Y; }
};

struct Size {
    int Width = 0;
    int Height = 0;
    constexpr Size() = default;
    constexpr Size(int w, int h) : Width(w), Height(h) {}
};

struct SizeF {
    float Width = 0.0f;
    float Height = 0.0f;
    constexpr SizeF() = default;
    constexpr SizeF(float w, float h) : Width(w), Height(h) {}
};

struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    constexpr Rect() = default;
    constexpr Rect(int x, int y, int w, int h) : X(x), Y(y), Width(w), Height(h) {}
    constexpr int GetLeft() const { return X; }
    constexpr int GetTop() const { return Y; }
    // The edge lies just past the last column: X = 10 and Width = 5 give 15, while the columns are
    // 10 to 14.
    constexpr int GetRight() const { return X + Width; }
    constexpr int GetBottom() const { return Y + Height; }
    // A negative size counts as empty; it is not taken as a rectangle extending the other way.
    constexpr bool IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    constexpr bool Equals(const Rect& o) const
    {
        // Compares the fields, not the area covered: two empty rectangles at different places are
        // unequal.
        return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
    }
};

struct RectF {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    constexpr RectF() = default;
    constexpr RectF(float x, float y, float w, float h) : X(x), Y(y), Width(w), Height(h) {}
    constexpr RectF(const PointF& p, const SizeF& s) : X(p.X), Y(p.Y), Width(s.Width), Height(s.Height) {}
    // Corner and size are converted separately, so for large values the right edge may differ from
    // that of the integer rectangle.
    constexpr RectF(const Rect& r) : X(float(r.X)), Y(float(r.Y)), Width(float(r.Width)), Height(float(r.Height)) {}
    constexpr float GetLeft() const { return X; }
    constexpr float GetTop() const { return Y; }
    // The sum is rounded to float: at X = 16777216 a width of 1 is lost, and the right edge equals
    // the left although IsEmptyArea is false.
    constexpr float GetRight() const { return X + Width; }
    constexpr float GetBottom() const { return Y + Height; }
    constexpr bool IsEmptyArea() const { return Width <= 0.0f || Height <= 0.0f; }
    constexpr bool Equals(const RectF& o) const
    {
        return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
    }
};

} // namespace lx2d
