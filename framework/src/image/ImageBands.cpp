/*
 * Cuts a drawing onto a bitmap into bands of rows and replays one draw callback for each. The
 * constructor captures the target's state and works out the rows; drawBand then replays that state
 * on any thread, and drawAll shares the bands out through runInBands. The target, callback and row
 * filler are only referred to, so they must outlive the drawing.
 */
#include "image/ImageBands.h"

#include <algorithm>
#include <cmath>

#include "image/ImageEffect.h"
#include "image/TileGrid.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"
#include "tplugin/iSource.h"

namespace allplugins {

namespace {

// The bands of a drawing as runInBands hands them out: region i is band i.
class BandsAsRegions final : public ImageEffect {
public:
    explicit BandsAsRegions(ImageBandDrawing& drawing) : m_Drawing(drawing) {}
    // Only the index matters: the region's rows count from 0, not from the drawing's top row.
    void apply(EffectRegion& region) override { m_Drawing.drawBand(region.index); }

private:
    ImageBandDrawing& m_Drawing;
};

} // namespace

ImageBandDrawing::ImageBandDrawing(lx2d::Graphics& target, const lx2d::RectF& bounds,
                                   const std::function<void(lx2d::Graphics&)>& draw, tplugin::iResultRowFill* rowFill)
    : m_Target(target), m_Bitmap(target.GetTarget()), m_Draw(draw), m_RowFill(rowFill),
      m_Interpolation(target.GetInterpolationMode()), m_PixelOffset(target.GetPixelOffsetMode()),
      m_Compositing(target.GetCompositingMode()), m_CompositingQuality(target.GetCompositingQuality()),
      m_Smoothing(target.GetSmoothingMode())
{
    target.GetTransform(&m_Transform);
    if (!m_Bitmap || !m_Bitmap->valid()) {
        m_Whole = true; // drawn as it is, the target reports what is wrong
        m_Bands = 1;
        return;
    }
    // The device rows the rectangle's corners reach, one more on either side: every road of
    // image drawing writes only pixels whose centres lie within its mapped rectangle, or
    // (under a turn) within a pixel of it.
    lx2d::PointF corners[4] = {{bounds.X, bounds.Y},
                               {bounds.X + bounds.Width, bounds.Y},
                               {bounds.X, bounds.Y + bounds.Height},
                               {bounds.X + bounds.Width, bounds.Y + bounds.Height}};
    m_Transform.TransformPoints(corners, 4);
    float minY = corners[0].Y, maxY = corners[0].Y;
    for (const lx2d::PointF& corner : corners) {
        minY = std::min(minY, corner.Y);
        maxY = std::max(maxY, corner.Y);
    }
    const int height = static_cast<int>(m_Bitmap->GetHeight());
    // No row can be computed from such bounds, so one band spans the full height and every row is
    // filled.
    if (!std::isfinite(minY) || !std::isfinite(maxY)) {
        m_Whole = true;
        m_Bands = 1;
        m_Bottom = height;
        return;
    }
    // Clamped as floats, so a huge coordinate cannot overflow the int. On 100 rows, 10.5 to 20.2
    // gives rows 9 up to 22, and 200 to 300 gives none, leaving 0 bands.
    m_Top = static_cast<int>(std::clamp(std::floor(minY) - 1.0f, 0.0f, static_cast<float>(height)));
    m_Bottom = std::max(m_Top, static_cast<int>(std::clamp(std::ceil(maxY) + 1.0f, 0.0f, static_cast<float>(height))));
    if (m_Bottom > m_Top) {
        m_Bands = bandCount(m_Bottom - m_Top);
        m_BandRows = (m_Bottom - m_Top) / m_Bands;
    }
}

int ImageBandDrawing::firstRow(int band) const { return m_Whole ? m_Top : m_Top + band * m_BandRows; }

int ImageBandDrawing::endRow(int band) const
{
    // The last band takes the division's remainder: rows 9 to 22 in 3 bands start at 9, 13 and 17,
    // and the last has 5 rows.
    return m_Whole || band == m_Bands - 1 ? m_Bottom : m_Top + (band + 1) * m_BandRows;
}

void ImageBandDrawing::drawBand(int band)
{
    if (band < 0 || band >= m_Bands)
        return;
    if (m_RowFill)
        m_RowFill->fillOutputRows(firstRow(band), endRow(band));
    if (m_Whole) {
        m_Draw(m_Target);
        return;
    }
    // Each band needs its own Graphics, since bands drawn at once would overwrite each other's
    // clip on a shared one.
    lx2d::Graphics graphics(m_Bitmap);
    graphics.SetTransform(&m_Transform);
    graphics.SetInterpolationMode(m_Interpolation);
    graphics.SetPixelOffsetMode(m_PixelOffset);
    graphics.SetCompositingMode(m_Compositing);
    graphics.SetCompositingQuality(m_CompositingQuality);
    graphics.SetSmoothingMode(m_Smoothing);
    const int first = firstRow(band);
    graphics.SetImageClip(lx2d::Rect(0, first, static_cast<int>(m_Bitmap->GetWidth()), endRow(band) - first));
    m_Draw(graphics);
}

void ImageBandDrawing::drawAll()
{
    if (m_Bands <= 0)
        return;
    // Handled before the bitmap is used below, because it may be null here.
    if (m_Whole) {
        drawBand(0);
        return;
    }
    BandsAsRegions regions(*this);
    // Passing m_Bands keeps region indexes equal to band numbers; no pixel pointers are needed, as
    // the adapter reads none.
    runInBands(regions, TiledFrame{.width = static_cast<int>(m_Bitmap->GetWidth()), .height = m_Bottom - m_Top},
               kFieldWhole, m_Bands);
}

void drawImagesInBands(lx2d::Graphics& target, const lx2d::RectF& bounds,
                       const std::function<void(lx2d::Graphics&)>& draw, tplugin::iResultRowFill* rowFill)
{
    ImageBandDrawing(target, bounds, draw, rowFill).drawAll();
}

} // namespace allplugins
