#pragma once
// A rounded rectangle with an optional soft drop shadow, fill and outline, drawn in that
// order. The shadow is the box's shape filled at `scale` resolution on an off-screen
// surface with a margin of 100 on every side, its alpha softened by one 3 x 3 box blur,
// and drawn back at full size offset by (dx, dy): the smaller the scale, the softer.
namespace lx2d {
class Brush;
class Graphics;
class Pen;
} // namespace lx2d

namespace allplugins {

// Corners are quarter arcs in squares of side corner, limited to the height and at least 1.
// Brushes and the pen may be null when their flag is off (a null one draws nothing).
// A shadow surface beyond kMaxLayerPixels at `scale` is drawn at the lower scale that fits (a softer shadow);
// the result tells whether that happened, so that the caller can warn once for its whole frame.
bool drawRoundedBox(lx2d::Graphics& graphics, int x, int y, int width, int height, int dx, int dy, int corner,
                    float scale, const lx2d::Brush* shadowBrush, const lx2d::Brush* fillBrush, const lx2d::Pen* pen,
                    bool shadow, bool fill, bool outline);

} // namespace allplugins
