/*
 * Decides which figures of a long path can be left out because they lie wholly outside a device
 * box. UserWindow carries the box back into user space once, and both filters then compare each
 * figure's control-point bounds with that rectangle. FiguresMeeting filters a finished Cairo path
 * and measures it in its constructor, while PathFigures measures lx2d points once and can then be
 * asked about several windows. In doubt a figure is kept: coordinates that are not finite, or a
 * matrix without an inverse, disable the culling for that figure or window.
 */
#include "FigureCulling.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <lx2d/GraphicsPath.h>

#include "CairoCanvas.h"

namespace lx2d::detail {

namespace {

// Pixels around the box that a figure must still be kept for: a pixel's coverage comes from within it, and the
// inverse matrix may be a little off.
constexpr double kMarginPixels = 2.0;

// Least and greatest coordinates of points, as they are added.
struct Bounds {
    // The reversed infinities mean "no point yet": the first point replaces all four, and minX >
    // maxX afterwards tells that nothing was added.
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    void add(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    // A point that is not a number leaves the bounds unordered, and such a figure is kept.
    bool spoilt = false;
    void addChecked(double x, double y)
    {
        // The flag is needed because std::min and std::max, with the stored bound as first
        // argument, pass over a NaN and would leave bounds that look ordinary.
        if (!std::isfinite(x) || !std::isfinite(y))
            spoilt = true;
        add(x, y);
    }
};

} // namespace

UserWindow::UserWindow(const cairo_matrix_t& toDevice, const PixelBox& box, double reach)
{
    // cairo_matrix_invert works in place, so the caller's matrix is copied first.
    cairo_matrix_t toUser = toDevice;
    if (!std::isfinite(reach) || cairo_matrix_invert(&toUser) != CAIRO_STATUS_SUCCESS) {
        everything_ = true;
        return;
    }
    const double left = box.x - kMarginPixels, top = box.y - kMarginPixels;
    const double right = double(box.right()) + kMarginPixels, bottom = double(box.bottom()) + kMarginPixels;
    // All four corners are mapped because under rotation or shear any of them can become an
    // extreme. With a plain scale of 2, a box from x 10 to 30 grows to 8..32, maps to 4..16, and a
    // reach of 1 widens that to 3..17.
    const double xs[4] = {left, right, left, right}, ys[4] = {top, top, bottom, bottom};
    Bounds corners;
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        cairo_matrix_transform_point(&toUser, &x, &y);
        corners.addChecked(x, y);
    }
    if (corners.spoilt) {
        everything_ = true;
        return;
    }
    x1_ = corners.minX - reach;
    y1_ = corners.minY - reach;
    x2_ = corners.maxX + reach;
    y2_ = corners.maxY + reach;
}

bool UserWindow::misses(double minX, double minY, double maxX, double maxY) const
{
    // Every comparison with a value that is not a number is false: such bounds are never missed.
    return !everything_ && (maxX < x1_ || minX > x2_ || maxY < y1_ || minY > y2_);
}

FiguresMeeting::FiguresMeeting(const cairo_path_t& path, const UserWindow& window) : path_(&path)
{
    // Figures begin at each move; whatever comes before the first move is a figure of its own.
    std::vector<int> starts{0};
    // An element's length counts its header too, so adding it lands on the next header. Move,
    // line, close, move, line take 2+2+1+2+2 entries and give starts {0, 5, 9}: two figures, with
    // the total as end mark.
    for (int i = 0; i < path.num_data; i += path.data[i].header.length)
        if (i > 0 && path.data[i].header.type == CAIRO_PATH_MOVE_TO)
            starts.push_back(i);
    starts.push_back(path.num_data);

    // path_ still refers to the caller's path here, so returning early hands it over unchanged.
    if (starts.size() - 1 <= kFiguresKeptWhole)
        return;
    bool missing = false;
    std::vector<char> kept(starts.size() - 1, 1);
    for (std::size_t f = 0; f + 1 < starts.size(); ++f) {
        Bounds bounds;
        // Entry 0 of an element is its header and the points follow from 1; a close has length 1
        // and adds none.
        for (int i = starts[f]; i < starts[f + 1]; i += path.data[i].header.length)
            for (int k = 1; k < path.data[i].header.length; ++k)
                bounds.addChecked(path.data[i + k].point.x, path.data[i + k].point.y);
        // A figure without points still has its reversed infinite bounds, which misses() would
        // report as outside; the ordering test keeps it.
        if (!bounds.spoilt && bounds.minX <= bounds.maxX &&
            window.misses(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY)) {
            kept[f] = 0;
            missing = true;
        }
    }
    if (!missing)
        return;
    for (std::size_t f = 0; f + 1 < starts.size(); ++f)
        if (kept[f])
            data_.insert(data_.end(), path.data + starts[f], path.data + starts[f + 1]);
    kept_.status = path.status;
    // Taken only after the last insert, since a growing vector may move its storage. If every
    // figure missed, the result is a path of zero entries.
    kept_.data = data_.data();
    kept_.num_data = int(data_.size());
    // From here path_ points into this object, so a member-wise copy would still refer to the
    // original.
    path_ = &kept_;
}

PathFigures::PathFigures(const std::vector<PointF>& points, const std::vector<std::uint8_t>& types)
{
    // Points without a type, or types without a point, are ignored.
    const std::size_t n = std::min(points.size(), types.size());
    std::size_t begin = 0;
    Bounds bounds;
    // Records [begin, end) with the bounds gathered so far; begin and bounds must be reset before
    // the next figure's points are added.
    const auto close = [&](std::size_t end) {
        figures_.push_back(Figure{begin, end, bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, bounds.spoilt});
    };
    for (std::size_t i = 0; i < n;) {
        const std::size_t taken = pathPointsTaken(points, types, i);
        if (i > 0 && (types[i] & PathPointTypePathTypeMask) == PathPointTypeStart) {
            close(i);
            begin = i;
            bounds = Bounds{};
        }
        for (std::size_t k = i; k < i + taken; ++k)
            bounds.addChecked(points[k].X, points[k].Y);
        i += taken;
    }
    // No start follows the last figure, so it is closed here. An empty path gets no figure and
    // therefore meets no window.
    if (n > 0)
        close(n);
    end_ = n;
}

bool PathFigures::meets(const Figure& f, const UserWindow& window)
{
    return f.spoilt || !window.misses(f.minX, f.minY, f.maxX, f.maxY);
}

bool PathFigures::anyMeets(const UserWindow& window) const
{
    return std::any_of(figures_.begin(), figures_.end(), [&](const Figure& f) { return meets(f, window); });
}

bool PathFigures::forEachMeeting(const UserWindow& window,
                                 const std::function<void(std::size_t, std::size_t)>& figure) const
{
    if (!anyMeets(window))
        return false;
    // One range can thus hold many figures: with 200 figures of which one meets the window, the
    // callback runs once with (0, end_).
    if (figures_.size() <= kFiguresKeptWhole) {
        figure(0, end_); // handed over whole
        return true;
    }
    for (const Figure& f : figures_)
        if (meets(f, window))
            figure(f.begin, f.end);
    return true;
}

bool PathFigures::emitMeeting(cairo_t* cr, const std::vector<PointF>& points, const std::vector<std::uint8_t>& types,
                              const UserWindow& window) const
{
    // The ranges are indices found by the constructor, so points and types must be the same
    // sequences it was given.
    return forEachMeeting(window,
                          [&](std::size_t begin, std::size_t end) { emitPathPart(cr, points, types, begin, end); });
}

} // namespace lx2d::detail
