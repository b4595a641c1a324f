#pragma once
// A rounded rectangle with an optional soft drop shadow, fill and outline, drawn in that
// order. The shadow is the box's shape filled at `scale` resolution on an off-screen
// surface with a margin of 100 on every side, its alpha softened by one 3 x 3 box blur,
// and drawn back at full size offset by (dx, dy): the smaller the scale, the softer.
#include <cstdint>
#include <memory>

#include "image/LXGraphics.h"

namespace lx2d {
class Brush;
class Graphics;
class Pen;
} // namespace lx2d

namespace allplugins {

// The last box shadow drawn by a caller, blurred, with everything that decides its pixels: the box's place, size and
// corners, the surface's scale and the shadow's solid colour. A timer draws the same box frame after frame while its
// text runs, and its shadow surface was made, filled and blurred again each time: kept, its boxed clock takes 0.76 to
// 0.83 of its time (100 frames at 1920x1080, whole process, paired runs). Owned by the caller and used under its
// lock; a shadow of any other brush is drawn afresh and not kept.
struct BoxShadowStore {
    struct Key {
        int x = 0, y = 0, width = 0, height = 0, corner = 0;
        float scale = 0.0f;
        std::uint32_t colour = 0;
        bool operator==(const Key&) const = default;
    };
    Key key;
    std::unique_ptr<LXGraphics> surface;
};

// Corners are quarter arcs in squares of side corner, limited to the height and at least 1.
// Brushes and the pen may be null when their flag is off (a null one draws nothing).
// A shadow surface beyond kMaxLayerPixels at `scale` is drawn at the lower scale that fits (a softer shadow);
// the result tells whether that happened, so that the caller can warn once for its whole frame.
// With `kept`, a solid shadow is drawn from the surface kept there when its key matches, and kept there otherwise.
bool drawRoundedBox(lx2d::Graphics& graphics, int x, int y, int width, int height, int dx, int dy, int corner,
                    float scale, const lx2d::Brush* shadowBrush, const lx2d::Brush* fillBrush, const lx2d::Pen* pen,
                    bool shadow, bool fill, bool outline, BoxShadowStore* kept = nullptr);

} // namespace allplugins
