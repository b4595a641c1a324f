#pragma once
// Drawing pictures onto a target in bands of its rows on the host's workers. Each band is
// drawn by its own lx2d::Graphics over the target's bitmap, in the target's state, with its
// image drawing clipped to the band; the 2-D layer gives every pixel inside a clip the value
// the unclipped drawing gives it, so the target ends up byte for byte as if drawn whole.
#include <functional>

namespace tplugin {
class iResultRowFill;
} // namespace tplugin

namespace lx2d {
class Graphics;
struct RectF;
} // namespace lx2d

namespace allplugins {

// Calls `draw` once for each band of the target rows that the world rectangle `bounds`
// reaches through the target's transform, each call on the thread drawing that band (the
// calling thread among them), with a Graphics over the target in its transform,
// interpolation, pixel offset, compositing and smoothing modes. Returns when every band is
// drawn. `draw` may only draw bitmaps, all within `bounds` (shapes and text are not
// clipped), must leave shared objects as it found them, and must not draw the target onto
// itself. A host without workers, or a drawing too small to share, is drawn in one band.
// With `rowFill` (the target is an output whose rows wait to be filled, see
// viewOutputFilledInBands), each band's rows are filled on its thread before it is drawn.
void drawImagesInBands(lx2d::Graphics& target, const lx2d::RectF& bounds,
                       const std::function<void(lx2d::Graphics&)>& draw, tplugin::iResultRowFill* rowFill = nullptr);

} // namespace allplugins
