/*
 * Collects figures in two parallel arrays, a point and a type byte for each entry, which filling
 * and stroking read later. Lines, arcs, rectangles, ellipses and text all store their points
 * through appendPoint, and figureOpen_ decides whether a piece joins the current figure or begins
 * another. Lines and arcs join an open figure, while rectangles, ellipses and text clear the flag
 * first and stand alone. Input is checked before the arrays are touched, so a refused shape leaves
 * the path as it was. Failures given to setStatus stay recorded until GetLastStatus reads them.
 */
#include <lx2d/GraphicsPath.h>

#include <algorithm>
#include <cmath>

#include <lx2d/Font.h>
#include <lx2d/FontFamily.h>

#include "CairoCanvas.h"
#include "PathFlattening.h"
#include "TextLayout.h"

namespace lx2d {

namespace {
constexpr double kPi = 3.14159265358979323846;

bool finite(float a, float b, float c, float d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}
} // namespace

GraphicsPath::GraphicsPath(FillMode fillMode) : fillMode_(fillMode) {}

// Success does not erase an earlier failure, but a later failure replaces it. The status is handed
// back so that callers can record and return in one step.
Status GraphicsPath::setStatus(Status status)
{
    if (status != Ok)
        lastStatus_ = status;
    return status;
}

// Reading resets the record, so a second call in a row gives Ok.
Status GraphicsPath::GetLastStatus()
{
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

void GraphicsPath::appendPoint(const PointF& point, PathPointType type)
{
    // With no figure open, the point is stored as a start whatever type was asked for. A line or
    // curve type then stores it a second time under that type, so the figure has a start to run
    // from.
    if (!figureOpen_) {
        points_.push_back(point);
        types_.push_back(PathPointTypeStart);
        figureOpen_ = true;
        if (type == PathPointTypeStart)
            return;
    }
    points_.push_back(point);
    types_.push_back(std::uint8_t(type));
}

// An open figure continues from its last point with a line to the new start; otherwise a new figure begins.
void GraphicsPath::continueFigureAt(const PointF& point)
{
    if (!figureOpen_) {
        appendPoint(point, PathPointTypeStart);
        return;
    }
    // An open figure has at least one point, so back() is valid here. An equal point is skipped to
    // avoid a line of no length.
    if (!points_.back().Equals(point))
        appendPoint(point, PathPointTypeLine);
}

// Lines chain when their ends meet: (0,0)-(10,0) followed by (10,0)-(10,5) stores three points,
// not four. If the second began elsewhere, a joining line would be added.
Status GraphicsPath::AddLine(const PointF& pt1, const PointF& pt2)
{
    if (!finite(pt1.X, pt1.Y, pt2.X, pt2.Y))
        return setStatus(InvalidParameter);
    continueFigureAt(pt1);
    appendPoint(pt2, PathPointTypeLine);
    return Ok;
}

Status GraphicsPath::AddLine(float x1, float y1, float x2, float y2) { return AddLine(PointF(x1, y1), PointF(x2, y2)); }

Status GraphicsPath::AddLine(int x1, int y1, int x2, int y2)
{
    return AddLine(PointF(float(x1), float(y1)), PointF(float(x2), float(y2)));
}

// Angles are in degrees, and a positive sweep turns from the x axis towards positive y. The arc is
// stored as Bezier pieces, and an open figure is first joined to its start by a line.
Status GraphicsPath::AddArc(const RectF& rect, float startAngle, float sweepAngle)
{
    if (!finite(rect.X, rect.Y, rect.Width, rect.Height) || !std::isfinite(startAngle) || !std::isfinite(sweepAngle) ||
        rect.Width <= 0.0f || rect.Height <= 0.0f)
        return setStatus(InvalidParameter);
    const double rx = rect.Width * 0.5, ry = rect.Height * 0.5;
    const double cx = rect.X + rx, cy = rect.Y + ry;
    // A sweep beyond a full turn counts as one turn: 450 becomes 360.
    const double sweep = std::clamp(double(sweepAngle), -360.0, 360.0);
    // Angles name points on the ellipse; turn them into the ellipse's own parameter.
    auto parameter = [rx, ry](double degrees) {
        const double a = degrees * kPi / 180.0;
        // With rx = 20, ry = 10 and 45 degrees this gives atan2(2, 1), about 63.4 degrees. The
        // point there is about (8.9, 8.9) from the centre, which does lie on the 45 degree ray;
        // using 45 directly would miss it.
        return std::atan2(rx * std::sin(a), ry * std::cos(a));
    };
    const double phi0 = parameter(startAngle);
    double delta;
    // A full turn ends where it starts, so the difference of the two parameters would come out
    // near zero and lose the sweep.
    if (std::fabs(sweep) >= 360.0) {
        delta = sweep > 0.0 ? 2.0 * kPi : -2.0 * kPi;
    } else {
        delta = parameter(startAngle + sweep) - phi0;
        // atan2 wraps at half a turn, so the difference can have the wrong sign. On a circle,
        // start 170 and sweep 20 give -170 - 170 = -340 degrees, and adding a turn restores 20.
        if (sweep > 0.0 && delta < 0.0)
            delta += 2.0 * kPi;
        if (sweep < 0.0 && delta > 0.0)
            delta -= 2.0 * kPi;
    }
    auto pointAt = [&](double phi) { return PointF(float(cx + rx * std::cos(phi)), float(cy + ry * std::sin(phi))); };
    continueFigureAt(pointAt(phi0));
    if (delta == 0.0)
        return Ok;
    // Each piece spans at most a quarter turn, to keep the curve close to the ellipse: 100 degrees
    // on a circle makes two pieces of 50. The small subtraction stops rounding from adding a piece
    // at exact quarters.
    const int pieces = std::max(1, int(std::ceil(std::fabs(delta) / (kPi / 2.0) - 1e-9)));
    const double step = delta / pieces;
    // The length of the control arms for a unit circle, about 0.5523 for a quarter turn. It takes
    // the sign of step, so the arms also point the right way for a negative sweep.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    double phi = phi0;
    for (int i = 0; i < pieces; ++i) {
        const double next = phi + step;
        const double c0 = std::cos(phi), s0 = std::sin(phi), c1 = std::cos(next), s1 = std::sin(next);
        // The first control point lies ahead of the start along the tangent (-s0, c0), the second
        // behind the end along its own tangent. The piece's start is the point already stored
        // last, so just three points are added.
        appendPoint(PointF(float(cx + rx * (c0 - k * s0)), float(cy + ry * (s0 + k * c0))), PathPointTypeBezier);
        appendPoint(PointF(float(cx + rx * (c1 + k * s1)), float(cy + ry * (s1 - k * c1))), PathPointTypeBezier);
        appendPoint(pointAt(next), PathPointTypeBezier);
        phi = next;
    }
    return Ok;
}

Status GraphicsPath::AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle)
{
    return AddArc(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(int x, int y, int width, int height, float startAngle, float sweepAngle)
{
    return AddArc(RectF(float(x), float(y), float(width), float(height)), startAngle, sweepAngle);
}

// Stores 13 points: the start and four pieces of three. Unlike a rectangle, an ellipse of zero
// width or height is refused.
Status GraphicsPath::AddEllipse(const RectF& rect)
{
    if (!finite(rect.X, rect.Y, rect.Width, rect.Height) || rect.Width <= 0.0f || rect.Height <= 0.0f)
        return setStatus(InvalidParameter);
    // Without this, AddArc would draw a line from an open figure to the ellipse.
    figureOpen_ = false;
    Status s = AddArc(rect, 0.0f, 360.0f);
    if (s == Ok)
        CloseFigure();
    return s;
}

Status GraphicsPath::AddEllipse(float x, float y, float width, float height)
{
    return AddEllipse(RectF(x, y, width, height));
}

Status GraphicsPath::AddEllipse(int x, int y, int width, int height)
{
    return AddEllipse(RectF(float(x), float(y), float(width), float(height)));
}

// Zero width or height is allowed and gives a flat figure. Four points are enough, as the close
// flag on the last one supplies the fourth side.
Status GraphicsPath::AddRectangle(const RectF& rect)
{
    if (!finite(rect.X, rect.Y, rect.Width, rect.Height) || rect.Width < 0.0f || rect.Height < 0.0f)
        return setStatus(InvalidParameter);
    figureOpen_ = false;
    appendPoint(PointF(rect.X, rect.Y), PathPointTypeStart);
    appendPoint(PointF(rect.X + rect.Width, rect.Y), PathPointTypeLine);
    appendPoint(PointF(rect.X + rect.Width, rect.Y + rect.Height), PathPointTypeLine);
    appendPoint(PointF(rect.X, rect.Y + rect.Height), PathPointTypeLine);
    return CloseFigure();
}

Status GraphicsPath::AddRectangle(const Rect& rect) { return AddRectangle(RectF(rect)); }

Status GraphicsPath::AddString(const wchar_t* string, int length, const FontFamily* family, int style, float emSize,
                               const PointF& origin)
{
    // Written as a negated comparison so that a NaN size is refused too.
    if (!string || !family || !family->IsAvailable() || !(emSize > 0.0f) || !std::isfinite(emSize) ||
        !std::isfinite(origin.X) || !std::isfinite(origin.Y))
        return setStatus(InvalidParameter);
    // The layout the same text in the same font was measured or drawn with, when the thread still keeps it.
    const detail::TextLayout::Outline outline =
        detail::TextLayout::shared(string, length,
                                   detail::FontKey{family->name(), detail::drawablePixelSize(emSize), style})
            ->outline(origin);
    if (!outline)
        return setStatus(OutOfMemory);
    figureOpen_ = false;
    // Marks where the text's points begin, so that the removals below never take a point that was
    // in the path before.
    const std::size_t before = points_.size();
    // Each Cairo element is a header followed by its points, so the points start at d[1] and the
    // header's length leads to the next element.
    for (int i = 0; i < outline->num_data; i += outline->data[i].header.length) {
        const cairo_path_data_t* d = &outline->data[i];
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
            // A figure of nothing but its start point (as after a close) is replaced by the new start.
            if (points_.size() > before && types_.back() == PathPointTypeStart) {
                points_.pop_back();
                types_.pop_back();
            }
            figureOpen_ = false;
            appendPoint(PointF(float(d[1].point.x), float(d[1].point.y)), PathPointTypeStart);
            break;
        case CAIRO_PATH_LINE_TO:
            appendPoint(PointF(float(d[1].point.x), float(d[1].point.y)), PathPointTypeLine);
            break;
        case CAIRO_PATH_CURVE_TO:
            // Two control points, then the end point; the curve starts at the point stored last.
            for (int k = 1; k <= 3; ++k)
                appendPoint(PointF(float(d[k].point.x), float(d[k].point.y)), PathPointTypeBezier);
            break;
        case CAIRO_PATH_CLOSE_PATH: CloseFigure(); break;
        }
    }
    // Cairo follows a close with a move, so the outline can end in a start point with nothing
    // after it. It is dropped here, as no later move will replace it.
    if (points_.size() > before && types_.back() == PathPointTypeStart) {
        points_.pop_back();
        types_.pop_back();
    }
    figureOpen_ = false;
    return Ok;
}

// The rectangle serves as an origin only: any size other than zero by zero is refused, since no
// text is laid out within a box.
Status GraphicsPath::AddString(const wchar_t* string, int length, const FontFamily* family, int style, float emSize,
                               const RectF& layoutRect)
{
    if (layoutRect.Width != 0.0f || layoutRect.Height != 0.0f)
        return setStatus(NotImplemented);
    return AddString(string, length, family, style, emSize, PointF(layoutRect.X, layoutRect.Y));
}

// Marks the last point with the close flag and adds no point of its own. With no figure open it
// changes nothing and still returns Ok.
Status GraphicsPath::CloseFigure()
{
    if (figureOpen_ && !types_.empty()) {
        // A figure of a single point has nothing to close.
        if ((types_.back() & PathPointTypePathTypeMask) != PathPointTypeStart)
            types_.back() |= PathPointTypeCloseSubpath;
    }
    figureOpen_ = false;
    return Ok;
}

// Ends the current figure without the close flag, so it stays open when stroked and the next piece
// begins a new one.
Status GraphicsPath::StartFigure()
{
    figureOpen_ = false;
    return Ok;
}

Status GraphicsPath::SetFillMode(FillMode fillMode)
{
    if (fillMode != FillModeAlternate && fillMode != FillModeWinding)
        return setStatus(InvalidParameter);
    fillMode_ = fillMode;
    return Ok;
}

Status GraphicsPath::GetBounds(RectF* bounds) const
{
    // Returned without being recorded, since this method is const.
    if (!bounds)
        return InvalidParameter;
    // The bounds come from the flattened curves, so control points lying off the curve do not
    // enlarge them. Pen width is not counted.
    const auto figures = detail::flattenPath(points_, types_, 0.01);
    // The limits start inside out, so the first vertex sets all four. With no vertices x0 stays
    // above x1, and the result is an empty rectangle.
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const auto& f : figures)
        for (const auto& v : f.vertices) {
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
    *bounds = x0 <= x1 ? RectF(float(x0), float(y0), float(x1 - x0), float(y1 - y0)) : RectF();
    return Ok;
}

} // namespace lx2d
