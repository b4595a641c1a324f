/*
 * Turns paths into Cairo path elements, works out the pixel boxes they can touch, and draws 8-bit
 * coverage masks into memory owned by the thread. A box comes from transforming points to device
 * space and rounding their extremes outwards. begin() hands out a context over the thread's one
 * mask store, and end() flushes and releases it. The rows stay readable until the next begin() on
 * that thread overwrites them; resume() and show() only point at rows that already exist.
 */
#include "CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <lx2d/GraphicsPath.h>

namespace lx2d::detail {

cairo_matrix_t toCairo(const Affine& a)
{
    cairo_matrix_t m;
    cairo_matrix_init(&m, a.m11, a.m12, a.m21, a.m22, a.dx, a.dy);
    return m;
}

void emitPath(cairo_t* cr, const std::vector<PointF>& points, const std::vector<std::uint8_t>& types)
{
    emitPathPart(cr, points, types, 0, std::min(points.size(), types.size()));
}

// A curve kind with fewer than two points after it counts as one point, so it is drawn as a line
// instead of being read past the end. With n = 5, a curve at i = 2 takes 3 points, but one at i =
// 3 takes 1.
std::size_t pathPointsTaken(const std::vector<PointF>& points, const std::vector<std::uint8_t>& types, std::size_t i)
{
    const std::size_t n = std::min(points.size(), types.size());
    return (types[i] & PathPointTypePathTypeMask) == PathPointTypeBezier && i + 2 < n ? 3 : 1;
}

void emitPathPart(cairo_t* cr, const std::vector<PointF>& points, const std::vector<std::uint8_t>& types,
                  std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end; i += pathPointsTaken(points, types, i)) {
        const int kind = types[i] & PathPointTypePathTypeMask;
        const std::size_t taken = pathPointsTaken(points, types, i);
        const PointF& p = points[i];
        if (kind == PathPointTypeStart) {
            cairo_move_to(cr, p.X, p.Y);
        } else if (taken == 3) {
            const PointF& c2 = points[i + 1];
            const PointF& e = points[i + 2];
            cairo_curve_to(cr, p.X, p.Y, c2.X, c2.Y, e.X, e.Y);
        } else {
            cairo_line_to(cr, p.X, p.Y);
        }
        // The close flag is read from the element's last point, which for a curve is its end point
        // and not its first control point.
        if (types[i + taken - 1] & PathPointTypeCloseSubpath)
            cairo_close_path(cr);
    }
}

namespace {

class MeasuringContext {
public:
    MeasuringContext()
    {
        // Unbounded: text outlines outside a bounded surface would be left out of the path.
        surface_ = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        cr_ = cairo_create(surface_);
    }
    ~MeasuringContext()
    {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    cairo_t* get() const { return cr_; }

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

} // namespace

cairo_t* measuringContext()
{
    // Built on a thread's first call and kept until the thread ends, so callers on one thread
    // share its path and matrix.
    thread_local MeasuringContext context;
    return context.get();
}

namespace {

// Whole pixels around device bounds, grown by the margin; empty when a bound is not finite.
PixelBox boxOfDeviceBounds(double minX, double minY, double maxX, double maxY, int margin)
{
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
        return PixelBox{};
    // Keep the numbers inside int range; the caller clips to the bitmap anyway.
    const double limit = 1 << 28;
    // Floor and ceil round outwards, so a partly touched pixel is included: minX 2.3 and maxX 5.1
    // with margin 1 give x = 1 and width 7 - 1 = 6.
    minX = std::clamp(std::floor(minX) - margin, -limit, limit);
    minY = std::clamp(std::floor(minY) - margin, -limit, limit);
    maxX = std::clamp(std::ceil(maxX) + margin, -limit, limit);
    maxY = std::clamp(std::ceil(maxY) + margin, -limit, limit);
    return PixelBox{int(minX), int(minY), int(maxX - minX), int(maxY - minY)};
}

} // namespace

PixelBox deviceBoxOfExtents(cairo_t* cr, double x1, double y1, double x2, double y2, int margin)
{
    double xs[4] = {x1, x2, x1, x2};
    double ys[4] = {y1, y1, y2, y2};
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    // All four corners are transformed, since under a rotation or shear any of them can become the
    // outermost.
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    return boxOfDeviceBounds(minX, minY, maxX, maxY, margin);
}

namespace {

// Least and greatest device coordinates of the points added.
class DeviceBounds {
public:
    explicit DeviceBounds(const cairo_matrix_t& toDevice) : toDevice_(toDevice) {}
    void add(double x, double y)
    {
        cairo_matrix_transform_point(&toDevice_, &x, &y);
        minX_ = std::min(minX_, x);
        maxX_ = std::max(maxX_, x);
        minY_ = std::min(minY_, y);
        maxY_ = std::max(maxY_, y);
    }
    PixelBox box(int margin) const
    {
        // With no point added, the minimum still has its large start value and the maximum its
        // negative, which marks an empty path.
        if (minX_ > maxX_)
            return PixelBox{};
        return boxOfDeviceBounds(minX_, minY_, maxX_, maxY_, margin);
    }

private:
    cairo_matrix_t toDevice_;
    double minX_ = HUGE_VAL, minY_ = HUGE_VAL, maxX_ = -HUGE_VAL, maxY_ = -HUGE_VAL;
};

} // namespace

PixelBox deviceBoxOfPath(const cairo_path_t& path, const cairo_matrix_t& toDevice, int margin)
{
    DeviceBounds bounds(toDevice);
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        // A close-path element carries no point; the others carry one (three for a curve) after the header.
        for (int k = 1; k < path.data[i].header.length; ++k)
            bounds.add(path.data[i + k].point.x, path.data[i + k].point.y);
    }
    return bounds.box(margin);
}

PixelBox deviceBoxOfPoints(const std::vector<PointF>& points, const cairo_matrix_t& toDevice, int margin)
{
    DeviceBounds bounds(toDevice);
    for (const PointF& p : points)
        bounds.add(p.X, p.Y);
    return bounds.box(margin);
}

MaskCanvas::~MaskCanvas() { end(); }

namespace {

// Past this size a thread's mask store is given back once a smaller mask will do: a full 4096 x 2160 frame of
// coverage, the most that a frame-sized fill asks for, stays.
constexpr std::size_t kKeptMaskBytes = std::size_t(4096) * 2160;

struct ThreadMaskStore {
    std::vector<std::uint8_t> bytes;
    std::uint64_t begun = 0;
};

ThreadMaskStore& threadMaskStore()
{
    thread_local ThreadMaskStore store;
    return store;
}

} // namespace

cairo_t* MaskCanvas::begin(const PixelBox& box)
{
    // A surface still open on this object must go before the store under it is freed, resized or
    // cleared.
    end();
    box_ = box;
    stride_ = cairo_format_stride_for_width(CAIRO_FORMAT_A8, box.w);
    const std::size_t bytes = std::size_t(stride_) * std::size_t(box.h);
    ThreadMaskStore& store = threadMaskStore();
    ++store.begun;
    // Swapping with an empty vector frees the memory, which clear() would keep as capacity; the
    // resize below then allocates only what this mask needs.
    if (store.bytes.size() > kKeptMaskBytes && bytes <= kKeptMaskBytes)
        std::vector<std::uint8_t>().swap(store.bytes);
    if (store.bytes.size() < bytes)
        store.bytes.resize(bytes);
    data_ = store.bytes.data();
    rows_ = data_;
    // The store still holds the previous mask, and only the bytes that the new one uses are
    // cleared.
    std::memset(data_, 0, bytes);
    surface_ = cairo_image_surface_create_for_data(data_, CAIRO_FORMAT_A8, box.w, box.h, stride_);
    cr_ = cairo_create(surface_);
    cairo_translate(cr_, -box.x, -box.y);
    cairo_set_source_rgba(cr_, 0.0, 0.0, 0.0, 1.0);
    cairo_set_tolerance(cr_, kFlatteningTolerance);
    return cr_;
}

void MaskCanvas::resume(const PixelBox& box)
{
    end();
    box_ = box;
    // The stride depends only on the width, so a box of equal size reads the old rows correctly
    // even at another position.
    stride_ = cairo_format_stride_for_width(CAIRO_FORMAT_A8, box.w);
    data_ = threadMaskStore().bytes.data();
    rows_ = data_;
}

void MaskCanvas::show(const PixelBox& box, const std::uint8_t* rows, int stride)
{
    end();
    box_ = box;
    stride_ = stride;
    data_ = nullptr;
    rows_ = rows;
}

std::uint64_t MaskCanvas::threadMasksBegun() { return threadMaskStore().begun; }

// Both handles are nulled, so a second call does nothing; the box, stride and row pointers are
// kept for reading.
void MaskCanvas::end()
{
    if (cr_) {
        cairo_destroy(cr_);
        cr_ = nullptr;
    }
    if (surface_) {
        cairo_surface_flush(surface_);
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
}

} // namespace lx2d::detail
