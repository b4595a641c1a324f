#include "image/ImageBands.h"

#include <algorithm>
#include <cmath>

#include "image/ImageEffect.h"
#include "image/TileGrid.h"
#include "lx2d/Graphics.h"
#include "tplugin/iSource.h"

namespace allplugins {

namespace {

// One band of rows a region: the target's state is read once by the caller, so the helpers
// only read this object.
class BandDrawing final : public ImageEffect {
public:
    BandDrawing(lx2d::Graphics& target, int top, const std::function<void(lx2d::Graphics&)>& draw,
                tplugin::iResultRowFill* rowFill)
        : m_Bitmap(target.GetTarget()), m_Top(top), m_Draw(draw), m_RowFill(rowFill),
          m_Interpolation(target.GetInterpolationMode()),
          m_PixelOffset(target.GetPixelOffsetMode()), m_Compositing(target.GetCompositingMode()),
          m_CompositingQuality(target.GetCompositingQuality()), m_Smoothing(target.GetSmoothingMode())
    {
        target.GetTransform(&m_Transform);
    }

    void apply(EffectRegion& region) override
    {
        if (m_RowFill)
            m_RowFill->fillOutputRows(m_Top + region.y, m_Top + region.y + region.regionHeight);
        lx2d::Graphics band(m_Bitmap);
        band.SetTransform(&m_Transform);
        band.SetInterpolationMode(m_Interpolation);
        band.SetPixelOffsetMode(m_PixelOffset);
        band.SetCompositingMode(m_Compositing);
        band.SetCompositingQuality(m_CompositingQuality);
        band.SetSmoothingMode(m_Smoothing);
        band.SetImageClip(lx2d::Rect(0, m_Top + region.y, region.width, region.regionHeight));
        m_Draw(band);
    }

private:
    lx2d::Bitmap* m_Bitmap;
    int m_Top;
    const std::function<void(lx2d::Graphics&)>& m_Draw;
    tplugin::iResultRowFill* m_RowFill;
    lx2d::Matrix m_Transform;
    lx2d::InterpolationMode m_Interpolation;
    lx2d::PixelOffsetMode m_PixelOffset;
    lx2d::CompositingMode m_Compositing;
    lx2d::CompositingQuality m_CompositingQuality;
    lx2d::SmoothingMode m_Smoothing;
};

} // namespace

void drawImagesInBands(lx2d::Graphics& target, const lx2d::RectF& bounds,
                       const std::function<void(lx2d::Graphics&)>& draw, tplugin::iResultRowFill* rowFill)
{
    lx2d::Bitmap* bitmap = target.GetTarget();
    if (!bitmap || !bitmap->valid()) {
        draw(target); // the target reports what is wrong
        return;
    }
    // The device rows the rectangle's corners reach, one more on either side: every road of
    // image drawing writes only pixels whose centres lie within its mapped rectangle, or
    // (under a turn) within a pixel of it.
    lx2d::Matrix transform;
    target.GetTransform(&transform);
    lx2d::PointF corners[4] = {{bounds.X, bounds.Y},
                               {bounds.X + bounds.Width, bounds.Y},
                               {bounds.X, bounds.Y + bounds.Height},
                               {bounds.X + bounds.Width, bounds.Y + bounds.Height}};
    transform.TransformPoints(corners, 4);
    float minY = corners[0].Y, maxY = corners[0].Y;
    for (const lx2d::PointF& corner : corners) {
        minY = std::min(minY, corner.Y);
        maxY = std::max(maxY, corner.Y);
    }
    const int height = static_cast<int>(bitmap->GetHeight());
    if (!std::isfinite(minY) || !std::isfinite(maxY)) {
        if (rowFill)
            rowFill->fillOutputRows(0, height);
        draw(target);
        return;
    }
    const int top = static_cast<int>(std::clamp(std::floor(minY) - 1.0f, 0.0f, static_cast<float>(height)));
    const int bottom = static_cast<int>(std::clamp(std::ceil(maxY) + 1.0f, 0.0f, static_cast<float>(height)));
    if (bottom <= top)
        return;

    BandDrawing bands(target, top, draw, rowFill);
    runInBands(bands, TiledFrame{.width = static_cast<int>(bitmap->GetWidth()), .height = bottom - top});
}

} // namespace allplugins
