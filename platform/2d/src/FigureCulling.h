#pragma once
// The figures of a path that can leave ink in a device box. Cairo clips a fill or a stroke to the mask's box, but
// it still converts every figure it is handed, row by row of the box: a caption of a hundred thousand glyphs, of
// which a few dozen stand on the frame, cost seconds, and their strokes minutes (glyphs beside the box are made
// edges at its side, which cancel out). A figure whose control points, widened by the ink's reach, lie wholly
// outside the box adds no ink inside it: a figure above or below crosses none of its rows, and a closed figure to
// its left or right winds as often one way as the other across each of them.
//
// The coverage is not always the same to the last level, though: Cairo's scan converter steps a pixel row whole
// or in sub-rows, by whether any edge of the row, also one beside the box, ends within it, and the two steppings
// can differ by a level on an edge's pixels. A path of kFiguresKeptWhole figures or fewer (every caption and shape
// the suite draws, texts of a hundred characters and more) is therefore handed over whole, as it always was; only
// longer ones are culled. Timer and counter texts of 10,000 characters in every look drew the same as whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <cairo.h>

#include <lx2d/Geometry.h>

#include "PixelTypes.h"

namespace lx2d::detail {

// Paths of no more figures than this are handed over whole.
inline constexpr std::size_t kFiguresKeptWhole = 256;

// Where a figure must reach to be kept: the device box, grown by a pixel, seen in user space (the smallest
// upright rectangle that holds it), widened by the reach in user units on every side.
class UserWindow {
public:
    // `reach` is how far ink lies beyond a figure's control points (none for a fill; a stroke's half width,
    // its joins and caps for a stroke). A matrix that cannot be inverted keeps every figure.
    UserWindow(const cairo_matrix_t& toDevice, const PixelBox& box, double reach);
    // Whether the points' bounds lie wholly outside; false for bounds that are not numbers.
    bool misses(double minX, double minY, double maxX, double maxY) const;

private:
    bool everything_ = false;
    double x1_ = 0.0, y1_ = 0.0, x2_ = 0.0, y2_ = 0.0;
};

// A Cairo path with the figures that miss the window left out; the path itself when none does (it must outlive
// this then).
class FiguresMeeting {
public:
    FiguresMeeting(const cairo_path_t& path, const UserWindow& window);
    FiguresMeeting(const FiguresMeeting&) = delete;
    FiguresMeeting& operator=(const FiguresMeeting&) = delete;
    const cairo_path_t& path() const { return *path_; }

private:
    std::vector<cairo_path_data_t> data_;
    cairo_path_t kept_{};
    const cairo_path_t* path_ = nullptr;
};

// The figures of a path of lx2d points and point kinds (figures as emitPath adds them), with their bounds: found
// once for a path that is drawn several times (a text's outline under its glow's seven pens and the outline's).
class PathFigures {
public:
    PathFigures(const std::vector<PointF>& points, const std::vector<std::uint8_t>& types);
    // Whether any figure meets the window: a path none of whose figures does leaves nothing there.
    bool anyMeets(const UserWindow& window) const;
    // Calls `figure` with the first point and the end of each figure that meets the window, in order, or once with
    // the whole path when it has no more than kFiguresKeptWhole figures; false, and no call, when none meets it.
    bool forEachMeeting(const UserWindow& window, const std::function<void(std::size_t, std::size_t)>& figure) const;
    // Adds what forEachMeeting names to the context's current path, each part as emitPath adds it.
    bool emitMeeting(cairo_t* cr, const std::vector<PointF>& points, const std::vector<std::uint8_t>& types,
                     const UserWindow& window) const;

private:
    struct Figure {
        std::size_t begin, end;
        double minX, minY, maxX, maxY;
        bool spoilt; // a point that is not a number: always kept
    };
    static bool meets(const Figure& f, const UserWindow& window);
    std::vector<Figure> figures_;
    std::size_t end_ = 0;
};

} // namespace lx2d::detail
