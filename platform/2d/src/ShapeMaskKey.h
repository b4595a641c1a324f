#pragma once
// What decides the coverage mask of a filled or stroked shape: its points and point kinds, the device transform,
// the target's size (the mask is cut to it), anti-aliased or not, and the fill rule or the pen's stroke (width in
// world units after widening, join, miter limit, both caps). A styled caption strokes the same outline at the same
// place frame after frame, and a box is filled where it was: the kept mask gives the very pixels of the fill or
// stroke, where Cairo's stroker rebuilt and rasterised every join again. Measured over 100 frames at 1920x1080, whole
// process, paired runs: the counter with face, outline, shadow and box takes 0.60 to 0.65 of its time, the timer's
// boxed clock 0.96.
#include <cstdint>
#include <vector>

#include <cairo.h>

#include <lx2d/Geometry.h>

#include "KeptMasks.h"

namespace lx2d::detail {

struct ShapeMaskKey {
    std::vector<PointF> points;
    std::vector<std::uint8_t> types;
    cairo_matrix_t toDevice{};
    int targetWidth = 0, targetHeight = 0;
    bool antialias = false;
    bool stroked = false;
    int fillRule = 0;   // fills only
    double width = 0.0; // strokes only, from here on
    int join = 0;
    float miterLimit = 0.0f;
    int startCap = 0, endCap = 0;

    void setShape(const std::vector<PointF>& shapePoints, const std::vector<std::uint8_t>& shapeTypes,
                  const cairo_matrix_t& cm, int width, int height, bool antialiased);
    bool operator==(const ShapeMaskKey& other) const;
};

using ShapeMaskCache = KeptMasks<ShapeMaskKey>;

} // namespace lx2d::detail
