// Lines, rectangles, ellipses, polygons and paths: filled or stroked into a coverage mask by Cairo, coloured by
// the brush and blended by the layer.
#include <lx2d/Graphics.h>

#include <algorithm>
#include <cmath>

#include "Affine.h"
#include "CairoCanvas.h"
#include "FigureCulling.h"
#include "GraphicsScratch.h"
#include "ShapeMaskKey.h"

namespace lx2d {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool antialiased(SmoothingMode mode) { return mode == SmoothingModeAntiAlias || mode == SmoothingModeHighQuality; }

cairo_line_join_t cairoJoin(LineJoin join)
{
    switch (join) {
    case LineJoinBevel: return CAIRO_LINE_JOIN_BEVEL;
    case LineJoinRound: return CAIRO_LINE_JOIN_ROUND;
    default: return CAIRO_LINE_JOIN_MITER;
    }
}

cairo_line_cap_t cairoCap(LineCap cap)
{
    switch (cap) {
    case LineCapSquare: return CAIRO_LINE_CAP_SQUARE;
    case LineCapRound: return CAIRO_LINE_CAP_ROUND;
    default: return CAIRO_LINE_CAP_BUTT;
    }
}

// Pen width in world units, widened so that the stroke is at least one device pixel wide.
double strokeWidth(const Pen& pen, const detail::Affine& toDevice)
{
    const double scale = std::sqrt(std::fabs(toDevice.determinant()));
    double width = pen.GetWidth();
    if (scale > 0.0 && width * scale < 1.0)
        width = 1.0 / scale;
    return width;
}

// How far a stroke's ink can lie from its figure's control points, in world units: half the width at the sides and
// round ends, a square cap's corner at half a width along and across, a miter's tip at the limit times half the
// width (Cairo bevels a longer one).
double strokeReach(const Pen& pen, double width)
{
    const double limit = pen.GetMiterLimit();
    if (!std::isfinite(limit))
        return HUGE_VAL; // keeps every figure
    return 0.5 * width * std::max(2.0, limit);
}

void setStroke(cairo_t* cr, const Pen& pen, double width)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, cairoJoin(pen.GetLineJoin()));
    cairo_set_miter_limit(cr, pen.GetMiterLimit());
    cairo_set_line_cap(cr, pen.GetStartCap() == pen.GetEndCap() ? cairoCap(pen.GetStartCap()) : CAIRO_LINE_CAP_BUTT);
}

// Caps drawn on their own, for a pen whose two ends differ: a disc or a half square beyond each open end.
void addCap(cairo_t* cr, LineCap cap, const PointF& end, const PointF& before, double width)
{
    if (cap == LineCapFlat)
        return;
    const double half = width * 0.5;
    if (cap == LineCapRound) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, end.X, end.Y, half, 0.0, 2.0 * kPi);
        cairo_close_path(cr);
        return;
    }
    double dx = double(end.X) - before.X, dy = double(end.Y) - before.Y;
    const double len = std::hypot(dx, dy);
    if (len <= 0.0)
        return;
    dx /= len;
    dy /= len;
    const double nx = -dy * half, ny = dx * half;
    cairo_move_to(cr, end.X + nx, end.Y + ny);
    cairo_line_to(cr, end.X + nx + dx * half, end.Y + ny + dy * half);
    cairo_line_to(cr, end.X - nx + dx * half, end.Y - ny + dy * half);
    cairo_line_to(cr, end.X - nx, end.Y - ny);
    cairo_close_path(cr);
}

void addSeparateCaps(cairo_t* cr, const Pen& pen, const GraphicsPath& path, double width)
{
    const auto& pts = path.points();
    const auto& types = path.types();
    std::size_t start = 0;
    while (start < pts.size()) {
        std::size_t end = start + 1;
        while (end < pts.size() && (types[end] & PathPointTypePathTypeMask) != PathPointTypeStart)
            ++end;
        const bool closed = (types[end - 1] & PathPointTypeCloseSubpath) != 0;
        if (!closed && end - start >= 2) {
            std::size_t a = start + 1;
            while (a < end - 1 && pts[a].Equals(pts[start]))
                ++a;
            std::size_t b = end - 2;
            while (b > start && pts[b].Equals(pts[end - 1]))
                --b;
            addCap(cr, pen.GetStartCap(), pts[start], pts[a], width);
            addCap(cr, pen.GetEndCap(), pts[end - 1], pts[b], width);
        }
        start = end;
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

// The device box, on the target, of the stroke of the context's path.
detail::PixelBox strokeBoxOnTarget(cairo_t* mc, double width, const detail::PixelBox& target)
{
    double x1, y1, x2, y2;
    cairo_stroke_extents(mc, &x1, &y1, &x2, &y2);
    // Separately drawn caps reach at most half a width beyond the stroke's ends.
    const double capReach = width;
    return detail::deviceBoxOfExtents(mc, x1 - capReach, y1 - capReach, x2 + capReach, y2 + capReach, 2)
        .intersect(target);
}

// The least device coordinates of the points added.
class DeviceLeast {
public:
    explicit DeviceLeast(const cairo_matrix_t& toDevice) : toDevice_(toDevice) {}
    void add(const std::vector<PointF>& points, std::size_t begin, std::size_t end)
    {
        for (std::size_t i = begin; i < end; ++i) {
            double x = points[i].X, y = points[i].Y;
            cairo_matrix_transform_point(&toDevice_, &x, &y);
            finite_ = finite_ && std::isfinite(x) && std::isfinite(y);
            x_ = std::min(x_, x);
            y_ = std::min(y_, y);
        }
    }
    // Whether every point added is a number.
    bool finite() const { return finite_; }
    double x() const { return x_; }
    double y() const { return y_; }

private:
    cairo_matrix_t toDevice_;
    bool finite_ = true;
    double x_ = HUGE_VAL, y_ = HUGE_VAL;
};

// Whether the box measured on the figures that reach the target is the one the whole stroke gives, for drawing:
// the whole stroke's box holds it and lies on the target, and the ink outside the smaller box is none, so only the
// box's corner counts. Cairo maps a point into a mask as (xx x + xy y) + (x0 - corner), and a corner further
// right or down gives the same coverage shifted by whole pixels when both sums are exact. A corner on the target's
// edge is the whole stroke's as well. Else the sums are exact under an upright matrix (no turn, no shear) whose
// offset is at most the half pixel of the pixel offset mode, for points no nearer the origin than half the corner
// (Sterbenz: a difference of numbers within a factor of two of each other is exact). A turned text's sums round,
// and a smaller box did change a pixel of one: its box is measured on the whole stroke.
bool strokeBoxStands(const detail::PixelBox& box, const detail::PixelBox& target, const cairo_matrix_t& cm,
                     const DeviceLeast& least)
{
    const auto halfPixelAtMost = [](double offset) {
        return std::fabs(offset) <= 0.5 && 2.0 * offset == std::floor(2.0 * offset);
    };
    const bool shifts = cm.xy == 0.0 && cm.yx == 0.0 && least.finite();
    const bool exactX = box.x == target.x || (shifts && halfPixelAtMost(cm.x0) && least.x() >= 0.5 * box.x + 1.0);
    const bool exactY = box.y == target.y || (shifts && halfPixelAtMost(cm.y0) && least.y() >= 0.5 * box.y + 1.0);
    return exactX && exactY;
}

// Shapes of more points are not kept: a key holds a copy of its points and their kinds, and the thread's 64 keys
// then stay within 64 x 16384 x 9 bytes, 9 MiB, whatever shapes it draws. A caption's outline has a few thousand.
constexpr int kMostKeptPoints = 16384;

// Shows the thread's kept mask for the key in `mask`; false when none is kept.
bool showKeptMask(const detail::ShapeMaskKey& key, detail::MaskCanvas& mask)
{
    const detail::ShapeMaskCache::Mask* kept = detail::ShapeMaskCache::thread().find(key);
    if (!kept)
        return false;
    mask.show(kept->box, kept->coverage.data(), kept->box.w);
    return true;
}

GraphicsPath polygonPath(const PointF* points, int count, FillMode mode)
{
    GraphicsPath path(mode);
    for (int i = 0; i < count; ++i)
        path.appendPoint(points[i], i == 0 ? PathPointTypeStart : PathPointTypeLine);
    path.CloseFigure();
    return path;
}

GraphicsPath rectanglePath(float x, float y, float w, float h)
{
    GraphicsPath path;
    path.AddRectangle(RectF(x, y, w, h));
    return path;
}

} // namespace

Status Graphics::fillPathData(const Brush* brush, const GraphicsPath& path)
{
    Status s = checkTarget();
    if (s != Ok)
        return setStatus(s);
    if (!brush)
        return setStatus(InvalidParameter);
    if (path.GetPointCount() == 0)
        return Ok;
    const detail::Affine toDevice = shapeToDevice();
    if (!toDevice.invertible())
        return Ok;
    const cairo_matrix_t cm = detail::toCairo(toDevice);
    const cairo_fill_rule_t rule = path.GetFillMode() == FillModeWinding ? CAIRO_FILL_RULE_WINDING
                                                                         : CAIRO_FILL_RULE_EVEN_ODD;
    const int targetWidth = int(image_->GetWidth()), targetHeight = int(image_->GetHeight());
    const bool keepable = path.GetPointCount() <= kMostKeptPoints;
    thread_local detail::ShapeMaskKey key;
    if (keepable) {
        key.setShape(path.points(), path.types(), cm, targetWidth, targetHeight, antialiased(smoothing_));
        key.fillRule = int(rule);
    }
    if (keepable && showKeptMask(key, scratch_->mask))
        return setStatus(paintBox(brush, scratch_->mask.box(), toDevice.inverse(), true));

    detail::PixelBox box = detail::deviceBoxOfPoints(path.points(), cm, 1);
    box = box.intersect(detail::PixelBox{0, 0, targetWidth, targetHeight});
    if (box.empty())
        return Ok;

    cairo_t* cr = scratch_->mask.begin(box);
    cairo_transform(cr, &cm);
    cairo_set_antialias(cr, antialiased(smoothing_) ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, rule);
    detail::PathFigures(path.points(), path.types())
        .emitMeeting(cr, path.points(), path.types(), detail::UserWindow(cm, box, 0.0));
    cairo_fill(cr);
    scratch_->mask.end();
    if (keepable)
        detail::ShapeMaskCache::thread().keep(key, scratch_->mask);
    return setStatus(paintBox(brush, box, toDevice.inverse(), true));
}

Status Graphics::strokePathData(const Pen* pen, const GraphicsPath& path)
{
    Status s = checkTarget();
    if (s != Ok)
        return setStatus(s);
    if (!pen || !pen->GetBrush())
        return setStatus(InvalidParameter);
    if (path.GetPointCount() == 0)
        return Ok;
    const detail::Affine toDevice = shapeToDevice();
    if (!toDevice.invertible())
        return Ok;
    const cairo_matrix_t cm = detail::toCairo(toDevice);
    const double width = strokeWidth(*pen, toDevice);
    const int targetWidth = int(image_->GetWidth()), targetHeight = int(image_->GetHeight());
    // Only the figures that can reach the bitmap are measured and drawn: measuring a stroke strokes it, all of it.
    const detail::PixelBox target{0, 0, targetWidth, targetHeight};
    const double reach = strokeReach(*pen, width);
    const detail::UserWindow onTarget(cm, target, reach);
    const detail::PathFigures figures(path.points(), path.types());
    if (!figures.anyMeets(onTarget))
        return Ok;
    const bool keepable = path.GetPointCount() <= kMostKeptPoints;
    thread_local detail::ShapeMaskKey key;
    if (keepable) {
        key.setShape(path.points(), path.types(), cm, targetWidth, targetHeight, antialiased(smoothing_));
        key.stroked = true;
        key.width = width;
        key.join = int(pen->GetLineJoin());
        key.miterLimit = pen->GetMiterLimit();
        key.startCap = int(pen->GetStartCap());
        key.endCap = int(pen->GetEndCap());
    }
    if (keepable && showKeptMask(key, scratch_->mask))
        return setStatus(paintBox(pen->GetBrush(), scratch_->mask.box(), toDevice.inverse(), true));

    // The mask's box is the stroke's extents on the bitmap. Measuring a stroke strokes it, all of it: the figures
    // that can reach the bitmap are measured first, and the box they give is the whole stroke's where that is
    // sure (see strokeBoxStands); otherwise the whole path is measured.
    cairo_t* mc = detail::measuringContext();
    cairo_save(mc);
    cairo_set_matrix(mc, &cm);
    setStroke(mc, *pen, width);
    cairo_new_path(mc);
    DeviceLeast least(cm);
    std::size_t measured = 0;
    figures.forEachMeeting(onTarget, [&](std::size_t begin, std::size_t end) {
        detail::emitPathPart(mc, path.points(), path.types(), begin, end);
        least.add(path.points(), begin, end);
        measured += end - begin;
    });
    detail::PixelBox box = strokeBoxOnTarget(mc, width, target);
    // A path gradient is laid over the box it paints, not the plane: its box stays the whole stroke's.
    const bool whole = measured == std::min(path.points().size(), path.types().size());
    if (!whole && (pen->GetBrush()->GetType() == BrushTypePathGradient || !strokeBoxStands(box, target, cm, least))) {
        cairo_new_path(mc);
        detail::emitPath(mc, path.points(), path.types());
        box = strokeBoxOnTarget(mc, width, target);
    }
    cairo_new_path(mc);
    cairo_restore(mc);
    if (box.empty())
        return Ok;

    cairo_t* cr = scratch_->mask.begin(box);
    cairo_transform(cr, &cm);
    cairo_set_antialias(cr, antialiased(smoothing_) ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    setStroke(cr, *pen, width);
    figures.emitMeeting(cr, path.points(), path.types(), detail::UserWindow(cm, box, reach));
    cairo_stroke(cr);
    if (pen->GetStartCap() != pen->GetEndCap())
        addSeparateCaps(cr, *pen, path, width);
    scratch_->mask.end();
    if (keepable)
        detail::ShapeMaskCache::thread().keep(key, scratch_->mask);
    return setStatus(paintBox(pen->GetBrush(), box, toDevice.inverse(), true));
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (!path)
        return setStatus(InvalidParameter);
    return strokePathData(pen, *path);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (!path)
        return setStatus(InvalidParameter);
    return fillPathData(brush, *path);
}

Status Graphics::DrawLine(const Pen* pen, float x1, float y1, float x2, float y2)
{
    GraphicsPath path;
    path.appendPoint(PointF(x1, y1), PathPointTypeStart);
    path.appendPoint(PointF(x2, y2), PathPointTypeLine);
    return strokePathData(pen, path);
}

Status Graphics::DrawLine(const Pen* pen, int x1, int y1, int x2, int y2)
{
    return DrawLine(pen, float(x1), float(y1), float(x2), float(y2));
}

Status Graphics::DrawLine(const Pen* pen, const PointF& pt1, const PointF& pt2)
{
    return DrawLine(pen, pt1.X, pt1.Y, pt2.X, pt2.Y);
}

Status Graphics::DrawRectangle(const Pen* pen, float x, float y, float width, float height)
{
    if (width < 0.0f || height < 0.0f)
        return Ok;
    return strokePathData(pen, rectanglePath(x, y, width, height));
}

Status Graphics::DrawRectangle(const Pen* pen, int x, int y, int width, int height)
{
    return DrawRectangle(pen, float(x), float(y), float(width), float(height));
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect)
{
    return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect)
{
    return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawEllipse(const Pen* pen, float x, float y, float width, float height)
{
    if (width <= 0.0f || height <= 0.0f)
        return Ok;
    GraphicsPath path;
    path.AddEllipse(x, y, width, height);
    return strokePathData(pen, path);
}

Status Graphics::DrawEllipse(const Pen* pen, int x, int y, int width, int height)
{
    return DrawEllipse(pen, float(x), float(y), float(width), float(height));
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect)
{
    return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, int count)
{
    if (!points || count < 2)
        return setStatus(InvalidParameter);
    return strokePathData(pen, polygonPath(points, count, FillModeAlternate));
}

Status Graphics::DrawPolygon(const Pen* pen, const Point* points, int count)
{
    if (!points || count < 2)
        return setStatus(InvalidParameter);
    std::vector<PointF> converted(points, points + count);
    return DrawPolygon(pen, converted.data(), count);
}

Status Graphics::FillRectangle(const Brush* brush, float x, float y, float width, float height)
{
    Status s = checkTarget();
    if (s != Ok)
        return setStatus(s);
    if (!brush)
        return setStatus(InvalidParameter);
    if (!(width > 0.0f) || !(height > 0.0f))
        return Ok;
    // A rectangle that lands on whole device pixels needs no mask.
    const detail::Affine toDevice = shapeToDevice();
    if (toDevice.axisAligned() && toDevice.invertible()) {
        double x0 = toDevice.mapX(x, y), x1 = toDevice.mapX(double(x) + width, y);
        double y0 = toDevice.mapY(x, y), y1 = toDevice.mapY(x, double(y) + height);
        if (x0 > x1)
            std::swap(x0, x1);
        if (y0 > y1)
            std::swap(y0, y1);
        const bool aa = antialiased(smoothing_);
        auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-7; };
        if (!aa || (whole(x0) && whole(x1) && whole(y0) && whole(y1))) {
            // Without anti-aliasing a pixel is inside when its centre is.
            const double limit = 1 << 28;
            const double bx0 = std::clamp(std::ceil(x0 - 0.5), -limit, limit);
            const double bx1 = std::clamp(std::ceil(x1 - 0.5), -limit, limit);
            const double by0 = std::clamp(std::ceil(y0 - 0.5), -limit, limit);
            const double by1 = std::clamp(std::ceil(y1 - 0.5), -limit, limit);
            const detail::PixelBox box = detail::PixelBox{int(bx0), int(by0), int(bx1 - bx0), int(by1 - by0)}.intersect(
                detail::PixelBox{0, 0, int(image_->GetWidth()), int(image_->GetHeight())});
            return setStatus(paintBox(brush, box, toDevice.inverse(), false));
        }
    }
    return fillPathData(brush, rectanglePath(x, y, width, height));
}

Status Graphics::FillRectangle(const Brush* brush, int x, int y, int width, int height)
{
    return FillRectangle(brush, float(x), float(y), float(width), float(height));
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect)
{
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect)
{
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::FillEllipse(const Brush* brush, float x, float y, float width, float height)
{
    if (width <= 0.0f || height <= 0.0f)
        return Ok;
    GraphicsPath path;
    path.AddEllipse(x, y, width, height);
    return fillPathData(brush, path);
}

Status Graphics::FillEllipse(const Brush* brush, int x, int y, int width, int height)
{
    return FillEllipse(brush, float(x), float(y), float(width), float(height));
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& rect)
{
    return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, int count, FillMode fillMode)
{
    if (!points || count < 2)
        return setStatus(InvalidParameter);
    return fillPathData(brush, polygonPath(points, count, fillMode));
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, int count, FillMode fillMode)
{
    if (!points || count < 2)
        return setStatus(InvalidParameter);
    std::vector<PointF> converted(points, points + count);
    return FillPolygon(brush, converted.data(), count, fillMode);
}

} // namespace lx2d
