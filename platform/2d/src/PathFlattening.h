#pragma once
// Turns the curves of a path into short lines. Each flat vertex records which original points it lies between
// (and how far), so that per-point attributes such as surround colours can follow it.
#include <cstdint>
#include <vector>

#include <lx2d/Geometry.h>

namespace lx2d::detail {

struct FlatVertex {
    double x = 0.0, y = 0.0;
    int from = 0;   // index of the original point at the start of the piece
    int to = 0;     // index of the original point at its end
    double t = 0.0; // 0 at `from`, 1 at `to`
};

struct FlatFigure {
    std::vector<FlatVertex> vertices;
    bool closed = false;
};

// Every figure of the path; curves deviate less than `tolerance` from their lines.
std::vector<FlatFigure> flattenPath(const std::vector<PointF>& points, const std::vector<std::uint8_t>& types,
                                    double tolerance);

} // namespace lx2d::detail
