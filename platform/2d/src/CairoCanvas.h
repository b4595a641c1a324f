#pragma once
// Cairo as a coverage rasteriser: paths are emitted into a Cairo context and filled or stroked into an 8-bit
// alpha mask over just the device box that the drawing can touch.
#include <cstdint>
#include <vector>

#include <cairo.h>

#include <lx2d/Geometry.h>

#include "Affine.h"
#include "PixelTypes.h"

namespace lx2d::detail {

// Largest distance, in device pixels, between a curve and the lines that stand for it in a mask.
constexpr double kFlatteningTolerance = 0.02;

cairo_matrix_t toCairo(const Affine& a);

// Adds a path of lx2d points and point kinds to the context's current path.
void emitPath(cairo_t* cr, const std::vector<PointF>& points, const std::vector<std::uint8_t>& types);
// The points that the element at point i takes: three for a curve with its two further points, else one. Elements
// follow one another from the first point; a figure begins at each element that is a start.
std::size_t pathPointsTaken(const std::vector<PointF>& points, const std::vector<std::uint8_t>& types, std::size_t i);
// The elements from the one at point `begin` up to point `end`, as emitPath adds them.
void emitPathPart(cairo_t* cr, const std::vector<PointF>& points, const std::vector<std::uint8_t>& types,
                  std::size_t begin, std::size_t end);

// A context of this thread for measuring extents and collecting outlines; its surface is unbounded.
cairo_t* measuringContext();

// Device box (whole pixels, grown by `margin`) of user-space extents under the context's current matrix.
PixelBox deviceBoxOfExtents(cairo_t* cr, double x1, double y1, double x2, double y2, int margin);

// Device box (whole pixels, grown by `margin`) of every point of a path under the matrix, control points
// included. A curve stays within the hull of its points, so the box holds all the ink of the filled path; it
// costs one pass over the points, where asking Cairo for fill extents tessellates the whole outline.
PixelBox deviceBoxOfPath(const cairo_path_t& path, const cairo_matrix_t& toDevice, int margin);
// The same for a path given as points (control points among them).
PixelBox deviceBoxOfPoints(const std::vector<PointF>& points, const cairo_matrix_t& toDevice, int margin);

// An 8-bit coverage mask over a device box. Its rows live in a store of the drawing thread that is kept from
// drawing to drawing: a mask given back to the allocator after each string or shape made glibc return the
// memory to the system and fault it in again for the next one, which cost more than the drawing itself.
class MaskCanvas {
public:
    MaskCanvas() = default;
    ~MaskCanvas();
    MaskCanvas(const MaskCanvas&) = delete;
    MaskCanvas& operator=(const MaskCanvas&) = delete;

    // A cleared mask for the box, and a context whose user space is the device space.
    cairo_t* begin(const PixelBox& box);
    // Finishes drawing into the mask; rows are readable afterwards.
    void end();
    // The thread's last mask again, as it was drawn, over a box of the same size. Only for a caller that knows
    // that mask: no other was begun on this thread since (see threadMasksBegun).
    void resume(const PixelBox& box);
    // How many masks this thread has begun: the same count later means its last mask is still there.
    static std::uint64_t threadMasksBegun();
    // Rows kept elsewhere (a copy of an earlier mask, `stride` bytes apart) read as this mask over the box; they
    // stay their owner's, and the thread's own mask store is left as it was.
    void show(const PixelBox& box, const std::uint8_t* rows, int stride);

    const PixelBox& box() const { return box_; }
    // Rows of the last mask begun, resumed or shown on this object, valid until the thread begins another mask.
    const std::uint8_t* row(int yInBox) const { return rows_ + std::size_t(yInBox) * std::size_t(stride_); }
    // Only for a mask begun on this object.
    std::uint8_t* mutableRow(int yInBox) { return data_ + std::size_t(yInBox) * std::size_t(stride_); }

private:
    const std::uint8_t* rows_ = nullptr;
    std::uint8_t* data_ = nullptr;
    int stride_ = 0;
    PixelBox box_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

} // namespace lx2d::detail
