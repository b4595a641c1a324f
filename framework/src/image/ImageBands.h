#pragma once
// Drawing pictures onto a target in bands of its rows on the host's workers. Each band is
// drawn by its own lx2d::Graphics over the target's bitmap, in the target's state, with its
// image drawing clipped to the band; the 2-D layer gives every pixel inside a clip the value
// the unclipped drawing gives it, so the target ends up byte for byte as if drawn whole.
#include <functional>

#include "lx2d/GraphicsModes.h"
#include "lx2d/Matrix.h"

namespace tplugin {
class iResultRowFill;
} // namespace tplugin

namespace lx2d {
class Bitmap;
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

// The same drawing cut into its bands, for a caller that runs them itself (each band once, on
// any thread, in any order): drawImagesInBands is ImageBandDrawing(...).drawAll(). The
// target's state is read when it is made. A target that cannot be cut (no valid bitmap, a
// transform that maps the rectangle nowhere finite) is one band, drawn whole.
class ImageBandDrawing {
public:
    ImageBandDrawing(lx2d::Graphics& target, const lx2d::RectF& bounds,
                     const std::function<void(lx2d::Graphics&)>& draw, tplugin::iResultRowFill* rowFill = nullptr);

    int bands() const { return m_Bands; } // 0 when the rectangle reaches no row of the target
    // The target's device rows [firstRow, endRow) that band draws on.
    int firstRow(int band) const;
    int endRow(int band) const;
    // Fills the band's rows where they wait to be filled, then draws it.
    void drawBand(int band);
    // Every band, on the host's workers; returns when all are drawn.
    void drawAll();

private:
    lx2d::Graphics& m_Target;
    lx2d::Bitmap* m_Bitmap;
    const std::function<void(lx2d::Graphics&)>& m_Draw;
    tplugin::iResultRowFill* m_RowFill;
    lx2d::Matrix m_Transform;
    lx2d::InterpolationMode m_Interpolation;
    lx2d::PixelOffsetMode m_PixelOffset;
    lx2d::CompositingMode m_Compositing;
    lx2d::CompositingQuality m_CompositingQuality;
    lx2d::SmoothingMode m_Smoothing;
    bool m_Whole = false;
    int m_Top = 0;
    int m_Bottom = 0;
    int m_Bands = 0;
    int m_BandRows = 0;
};

} // namespace allplugins
