#pragma once
// A path of figures made of lines and cubic curves, in world units. A figure stays open until CloseFigure; a new
// line or arc continues the open figure from its last point.
#include <cstdint>
#include <vector>

#include <lx2d/Geometry.h>
#include <lx2d/Status.h>

namespace lx2d {

class FontFamily;

enum FillMode {
    FillModeAlternate = 0, // even-odd
    FillModeWinding = 1,   // non-zero
};

// Kind of each path point; the close flag marks the last point of a closed figure.
enum PathPointType {
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeCloseSubpath = 0x80,
};

class GraphicsPath {
public:
    explicit GraphicsPath(FillMode fillMode = FillModeAlternate);
    GraphicsPath(const GraphicsPath&) = default;
    GraphicsPath& operator=(const GraphicsPath&) = default;

    Status AddLine(const PointF& pt1, const PointF& pt2);
    Status AddLine(float x1, float y1, float x2, float y2);
    Status AddLine(int x1, int y1, int x2, int y2);
    // Arc of the ellipse inscribed in the rectangle; angles in degrees, clockwise from the x axis, measured to
    // the points on the ellipse.
    Status AddArc(const RectF& rect, float startAngle, float sweepAngle);
    Status AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddArc(int x, int y, int width, int height, float startAngle, float sweepAngle);
    Status AddEllipse(const RectF& rect);
    Status AddEllipse(float x, float y, float width, float height);
    Status AddEllipse(int x, int y, int width, int height);
    Status AddRectangle(const RectF& rect);
    Status AddRectangle(const Rect& rect);
    // Glyph outlines of the text, placed exactly where Graphics::DrawString puts the glyphs for a font of that
    // family, style and em size (world units) at that origin. "\n" starts a new line.
    Status AddString(const wchar_t* string, int length, const FontFamily* family, int style, float emSize,
                     const PointF& origin);
    // Only an empty layout rectangle (no wrapping) is supported; its corner is the origin.
    Status AddString(const wchar_t* string, int length, const FontFamily* family, int style, float emSize,
                     const RectF& layoutRect);

    Status CloseFigure();
    Status StartFigure();

    Status SetFillMode(FillMode fillMode);
    FillMode GetFillMode() const { return fillMode_; }
    int GetPointCount() const { return int(points_.size()); }
    // Box of the path's outline, curves flattened.
    Status GetBounds(RectF* bounds) const;

    Status GetLastStatus();

    // For the layer's own use.
    const std::vector<PointF>& points() const { return points_; }
    const std::vector<std::uint8_t>& types() const { return types_; }
    // Appends a point to the open figure, starting one when there is none.
    void appendPoint(const PointF& point, PathPointType type);

private:
    void continueFigureAt(const PointF& point);
    Status setStatus(Status status);

    std::vector<PointF> points_;
    std::vector<std::uint8_t> types_;
    FillMode fillMode_;
    bool figureOpen_ = false;
    Status lastStatus_ = Ok;
};

} // namespace lx2d
