#include "image/LXGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "image/ConvEffect.h"
#include "image/ImageBands.h"
#include "image/ImageEffect.h"
#include "image/PipelinedPasses.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Font.h"
#include "lx2d/Geometry.h"
#include "lx2d/Graphics.h"
#include "lx2d/ImageAttributes.h"
#include "tplugin/iSource.h"

namespace allplugins {

namespace {

// The drawing layer's largest bitmap side.
constexpr double kMaxLayerSide = 1 << 20;

bool fits(int width, int height, float scale)
{
    const double w = std::trunc(static_cast<double>(static_cast<float>(width) * scale));
    const double h = std::trunc(static_cast<double>(static_cast<float>(height) * scale));
    return w * h <= static_cast<double>(kMaxLayerPixels) && w <= kMaxLayerSide && h <= kMaxLayerSide;
}

} // namespace

float layerScaleWithinLimit(int width, int height, float scale)
{
    if (!(scale > 0.0f) || !std::isfinite(scale))
        return 0.0f;
    if (width <= 0 || height <= 0 || fits(width, height, scale))
        return scale;
    const double w = width, h = height;
    const double limit = std::min(
        {std::sqrt(static_cast<double>(kMaxLayerPixels) / (w * h)), kMaxLayerSide / w, kMaxLayerSide / h});
    // Rounding to float may land a hair above the limit; step down until the truncated size fits.
    float lowered = std::min(scale, static_cast<float>(limit));
    while (lowered > 0.0f && !fits(width, height, lowered))
        lowered = std::nextafter(lowered, 0.0f);
    return lowered;
}

LXGraphics::LXGraphics(int width, int height, float scaleX, float scaleY, std::vector<unsigned char>* pixels)
    : m_Width(width), m_Height(height), m_ScaledWidth(static_cast<int>(static_cast<float>(width) * scaleX)),
      m_ScaledHeight(static_cast<int>(static_cast<float>(height) * scaleY))
{
    const bool sized = m_ScaledWidth > 0 && m_ScaledHeight > 0 && m_ScaledWidth <= kMaxLayerSide &&
                       m_ScaledHeight <= kMaxLayerSide &&
                       static_cast<long long>(m_ScaledWidth) * m_ScaledHeight <= kMaxLayerPixels;
    if (pixels && sized) {
        const std::size_t bytes = std::size_t(m_ScaledWidth) * 4 * std::size_t(m_ScaledHeight);
        if (pixels->size() < bytes || pixels->size() / 4 > bytes)
            std::vector<unsigned char>(bytes).swap(*pixels);
        std::memset(pixels->data(), 0, bytes);
        m_Bitmap = std::make_unique<lx2d::Bitmap>(m_ScaledWidth, m_ScaledHeight, m_ScaledWidth * 4,
                                                  lx2d::PixelFormat32bppARGB, pixels->data());
    } else {
        // A size of 0 gives a bitmap that reports an invalid parameter to every use.
        m_Bitmap = std::make_unique<lx2d::Bitmap>(m_ScaledWidth, m_ScaledHeight, lx2d::PixelFormat32bppARGB);
    }
    m_Graphics = std::make_unique<lx2d::Graphics>(m_Bitmap.get());
    m_Graphics->ScaleTransform(scaleX, scaleY, lx2d::MatrixOrderAppend);
}

LXGraphics::~LXGraphics()
{
    m_Graphics.reset();
    m_Bitmap.reset();
}

bool LXGraphics::usable() const { return m_Bitmap && m_Bitmap->valid() && m_ScaledWidth > 0 && m_ScaledHeight > 0; }

void LXGraphics::applyEffect(ImageEffect& effect)
{
    withPixels([&](const TiledFrame& frame) {
        EffectRegion region(frame);
        effect.apply(region);
    });
}

void LXGraphics::applyEffectsPipelined(const std::vector<ImageEffect*>& effects, int reach)
{
    withPixels([&](const TiledFrame& frame) { runPassesPipelined(effects, frame, reach); });
}

void LXGraphics::withPixels(const std::function<void(const TiledFrame&)>& work)
{
    if (!usable())
        return;
    const lx2d::Rect whole(0, 0, m_ScaledWidth, m_ScaledHeight);
    lx2d::BitmapData locked;
    if (m_Bitmap->LockBits(&whole, lx2d::ImageLockModeRead | lx2d::ImageLockModeWrite, lx2d::PixelFormat32bppARGB,
                           &locked) != lx2d::Ok)
        return;
    auto* pixels = static_cast<unsigned char*>(locked.Scan0);
    work(TiledFrame{.source = pixels,
                    .destination = pixels,
                    .width = m_ScaledWidth,
                    .height = m_ScaledHeight,
                    .pitch = locked.Stride});
    m_Bitmap->UnlockBits(&locked);
}

void LXGraphics::boxBlur(bool colours)
{
    if (!usable())
        return;
    static const int kOnes[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    ConvEffect blur;
    blur.setKernel(ConvKernel(kOnes, 3, 9, 0));
    blur.setChannels(colours, colours, colours, true);

    // Soft shadows are drawn on surfaces with wide transparent margins, which the blur would walk through for
    // nothing. The blur runs in place, so a pixel reads the new values above and to its left; but a pixel two or
    // more away from every inked pixel (colour is only ever written with alpha) sees no ink, only at most four
    // new values, and keeps at most 4/9 of the largest of them, truncated: 255, 113, 50, 22, 9, 4, 1, 0. So
    // eight pixels out everything stays 0, and the blur over the inked box grown by 8 gives every pixel the value
    // the whole surface would. (The timer's box shadow is about a third ink.)
    constexpr int kReach = 8;
    lx2d::BitmapData locked;
    const lx2d::Rect whole(0, 0, m_ScaledWidth, m_ScaledHeight);
    if (m_Bitmap->LockBits(&whole, lx2d::ImageLockModeRead | lx2d::ImageLockModeWrite, lx2d::PixelFormat32bppARGB,
                           &locked) != lx2d::Ok)
        return;
    auto* pixels = static_cast<unsigned char*>(locked.Scan0);
    int left = m_ScaledWidth, right = -1, top = m_ScaledHeight, bottom = -1;
    for (int y = 0; y < m_ScaledHeight; ++y) {
        const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * locked.Stride;
        int x0 = 0, x1 = m_ScaledWidth - 1;
        while (x0 <= x1 && row[x0 * 4 + 3] == 0)
            ++x0;
        while (x1 >= x0 && row[x1 * 4 + 3] == 0)
            --x1;
        if (x0 > x1)
            continue;
        left = std::min(left, x0);
        right = std::max(right, x1);
        top = std::min(top, y);
        bottom = y;
    }
    if (right >= 0) {
        EffectRegion region(TiledFrame{.source = pixels,
                                       .destination = pixels,
                                       .width = m_ScaledWidth,
                                       .height = m_ScaledHeight,
                                       .pitch = locked.Stride});
        region.x = std::max(0, left - kReach);
        region.y = std::max(0, top - kReach);
        region.regionWidth = std::min(m_ScaledWidth, right + 1 + kReach) - region.x;
        region.regionHeight = std::min(m_ScaledHeight, bottom + 1 + kReach) - region.y;
        blur.apply(region);
    }
    m_Bitmap->UnlockBits(&locked);
}

void LXGraphics::drawTo(lx2d::Graphics& target, int x, int y, bool nominalSize, float opacity) const
{
    target.SetInterpolationMode(static_cast<lx2d::InterpolationMode>(m_InterpolationMode));
    if (!usable())
        return;

    lx2d::ColorMatrix matrix = {};
    if (m_Greyscale) {
        // Every colour component becomes 0.3 red + 0.59 green + 0.11 blue.
        const float weights[3] = {0.3f, 0.59f, 0.11f};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                matrix.m[row][column] = weights[row];
    } else {
        for (int i = 0; i < 3; ++i)
            matrix.m[i][i] = 1.0f;
    }
    matrix.m[3][3] = opacity;
    matrix.m[4][4] = 1.0f;
    lx2d::ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix, lx2d::ColorMatrixFlagsDefault, lx2d::ColorAdjustTypeBitmap);

    const lx2d::Rect destination(x, y, nominalSize ? m_Width : m_ScaledWidth, nominalSize ? m_Height : m_ScaledHeight);
    target.DrawImage(m_Bitmap.get(), destination, 0, 0, static_cast<int>(m_Bitmap->GetWidth()),
                     static_cast<int>(m_Bitmap->GetHeight()), lx2d::UnitPixel, &attributes);
}

namespace {
// The world rectangle the surfaces reach at their nominal sizes. The far edges are summed in double: a surface
// placed by values far outside their sliders can lie at the end of the int range.
lx2d::RectF reachedBy(const std::vector<SurfacePlacement>& placements)
{
    double left = placements.front().x, top = placements.front().y;
    double right = left, bottom = top;
    for (const SurfacePlacement& at : placements) {
        left = std::min<double>(left, at.x);
        top = std::min<double>(top, at.y);
        right = std::max<double>(right, static_cast<double>(at.x) + at.surface->width());
        bottom = std::max<double>(bottom, static_cast<double>(at.y) + at.surface->height());
    }
    return lx2d::RectF(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                       static_cast<float>(bottom - top));
}

// One band's drawing back: every surface in its order.
std::function<void(lx2d::Graphics&)> drawingBack(const std::vector<SurfacePlacement>& placements)
{
    return [&placements](lx2d::Graphics& band) {
        for (const SurfacePlacement& at : placements)
            at.surface->drawTo(band, at.x, at.y, true, at.opacity);
    };
}

// Source rows a drawing at the nominal size reads beyond the one under a destination row's end:
// the bicubic's two, one for the pixel offset and one for rounding.
constexpr int kDrawBackReach = 4;
} // namespace

void drawBackInBands(lx2d::Graphics& target, const std::vector<SurfacePlacement>& placements,
                     tplugin::iResultRowFill* rowFill)
{
    if (placements.empty())
        return;
    const std::function<void(lx2d::Graphics&)> draw = drawingBack(placements);
    ImageBandDrawing(target, reachedBy(placements), draw, rowFill).drawAll();
    target.SetInterpolationMode(static_cast<lx2d::InterpolationMode>(placements.back().surface->interpolationMode()));
}

void LXGraphics::drawApplyPipelinedAndDrawBack(ImageBandDrawing* drawnFirst, const std::vector<ImageEffect*>& effects,
                                               int reach, lx2d::Graphics& target,
                                               const std::vector<SurfacePlacement>& placements,
                                               tplugin::iResultRowFill* rowFill, bool leavesTheRest)
{
    lx2d::Matrix transform;
    target.GetTransform(&transform);
    float m[6];
    transform.GetElements(m); // m11, m12, m21, m22, dx, dy
    const bool upright = m[1] == 0.0f && m[2] == 0.0f && m[3] > 0.0f;
    if (!usable() || placements.empty() || !upright) {
        if (drawnFirst)
            drawnFirst->drawAll();
        applyEffectsPipelined(effects, reach);
        drawBackInBands(target, placements, rowFill);
        return;
    }
    const std::function<void(lx2d::Graphics&)> draw = drawingBack(placements);
    ImageBandDrawing back(target, reachedBy(placements), draw, rowFill);
    // The surface rows a band reads: down to the band's last row on each copy of this surface.
    const auto rowsRead = [&](int band) {
        const double worldEnd = (static_cast<double>(back.endRow(band)) - m[5]) / m[3];
        int rows = 0;
        for (const SurfacePlacement& at : placements) {
            const double into = worldEnd - at.y;
            if (at.surface != this || into <= 0.0)
                continue;
            const double read = std::ceil(into * m_ScaledHeight / m_Height) + kDrawBackReach;
            rows = std::max(rows, static_cast<int>(std::min(read, static_cast<double>(m_ScaledHeight))));
        }
        return rows;
    };
    // The target's rows above and below the drawing back, handed over in pieces before its bands, which
    // wait; rows filled already stay as they are.
    std::vector<std::pair<int, int>> left;
    if (rowFill && leavesTheRest) {
        const int height = static_cast<int>(target.GetTarget()->GetHeight());
        const int top = back.bands() > 0 ? back.firstRow(0) : height;
        const int bottom = back.bands() > 0 ? back.endRow(back.bands() - 1) : height;
        constexpr int kRowsAPiece = 64;
        for (const auto& [first, end] : {std::pair<int, int>{0, top}, std::pair<int, int>{bottom, height}})
            for (int row = first; row < end; row += kRowsAPiece)
                left.emplace_back(row, std::min(end, row + kRowsAPiece));
    }
    const int pieces = static_cast<int>(left.size());
    const PassesFollower follower{pieces + back.bands(),
                                  [&](int band) { return band < pieces ? 0 : rowsRead(band - pieces); },
                                  [&](int band) {
                                      if (band < pieces)
                                          rowFill->leaveOutputRows(left[static_cast<std::size_t>(band)].first,
                                                                   left[static_cast<std::size_t>(band)].second);
                                      else
                                          back.drawBand(band - pieces);
                                  }};
    PassesLeader leader;
    if (drawnFirst)
        leader = PassesLeader{drawnFirst->bands(), [&](int band) { return drawnFirst->endRow(band); },
                              [&](int band) { drawnFirst->drawBand(band); }};
    // The effects work on the bitmap's own memory (in the pixel format they take, which is what
    // LockBits would hand over), left unlocked so that the first drawing can draw onto it and the
    // drawing back from it meanwhile: the first drawing's bands write rows no effect has reached,
    // and a band of the drawing back reads rows the last effect has finished and no effect writes
    // again.
    runPassesPipelined(effects,
                       TiledFrame{.source = m_Bitmap->scan0(),
                                  .destination = m_Bitmap->scan0(),
                                  .width = m_ScaledWidth,
                                  .height = m_ScaledHeight,
                                  .pitch = m_Bitmap->stride()},
                       reach, drawnFirst ? &leader : nullptr, &follower);
    target.SetInterpolationMode(static_cast<lx2d::InterpolationMode>(placements.back().surface->interpolationMode()));
}

} // namespace allplugins
