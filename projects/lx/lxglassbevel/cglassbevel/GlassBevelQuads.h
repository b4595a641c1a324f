#pragma once
// The vertices of the glass pane. Four strips along the inside of the pane's edges show
// the picture displaced as if refracted by a bevel and shaded from the outer edge toward
// the inner one; a second, slightly distorted copy of the strips makes the double image;
// untextured quads over the strips make the highlight. The odd factors of the double
// image (some on one term only) and its right strip's first vertex, shaded like an inner
// one, are what give the second image its look.
#include <array>

namespace allplugins::glassbevel {

// The pane in drawing coordinates (origin at the frame centre, y down the picture) and in
// texture coordinates, with the bevel width and the texture shifts of the page.
struct PaneFrame {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0; // corners: x0, y0 of the bottom-left one
    float uL = 0, uR = 0, vB = 0, vT = 0; // the same corners in texture coordinates
    float b = 0, du = 0, dv = 0;          // bevel width, in pixels and in texture units
    float tb = 0, ts = 0, tr = 0;         // bend, slice and squash shifts
};

// Frame from the corners (picture pixels from the top-left corner), the inner handle's
// X, the frame size and the page's squash, slice and bend values.
PaneFrame paneFrame(float bottomLeftX, float bottomLeftY, float topRightX, float topRightY, float innerX, float width,
                    float height, float squash, float slice, float bend);

enum class Shade { Outer, Inner }; // the strip colour C or C / 2

struct StripVertex {
    float x, y;
    float u, v;
    Shade shade;
};

// Four strips of four vertices, top, right, bottom, left, in drawing order.
using Strips = std::array<std::array<StripVertex, 4>, 4>;
Strips bevelStrips(const PaneFrame& f);
Strips doubleImageStrips(const PaneFrame& f);

// The highlight: vertex colours white or the tint, with their alphas.
struct HighlightVertex {
    float x, y;
    bool tinted;
    float alpha;
};
// Four quads, right, top, bottom, left, in drawing order; h the highlight brightness 0..1.
using HighlightQuads = std::array<std::array<HighlightVertex, 4>, 4>;
HighlightQuads highlightQuads(const PaneFrame& f, float h);

} // namespace allplugins::glassbevel
