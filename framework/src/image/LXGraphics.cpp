#include "image/LXGraphics.h"

#include <algorithm>
#include <cmath>

#include "image/ImageEffect.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Font.h"
#include "lx2d/Graphics.h"
#include "lx2d/ImageAttributes.h"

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
    const double limit = std::min({std::sqrt(static_cast<double>(kMaxLayerPixels) / (w * h)), kMaxLayerSide / w,
                                   kMaxLayerSide / h});
    // Rounding to float may land a hair above the limit; step down until the truncated size fits.
    float lowered = std::min(scale, static_cast<float>(limit));
    while (lowered > 0.0f && !fits(width, height, lowered))
        lowered = std::nextafter(lowered, 0.0f);
    return lowered;
}

LXGraphics::LXGraphics(int width, int height, float scaleX, float scaleY)
    : m_Width(width), m_Height(height), m_ScaledWidth(static_cast<int>(static_cast<float>(width) * scaleX)),
      m_ScaledHeight(static_cast<int>(static_cast<float>(height) * scaleY))
{
    // A size of 0 gives a bitmap that reports an invalid parameter to every use.
    m_Bitmap = std::make_unique<lx2d::Bitmap>(m_ScaledWidth, m_ScaledHeight, lx2d::PixelFormat32bppARGB);
    m_Graphics = std::make_unique<lx2d::Graphics>(m_Bitmap.get());
    m_Graphics->ScaleTransform(scaleX, scaleY, lx2d::MatrixOrderAppend);
}

LXGraphics::~LXGraphics()
{
    m_Graphics.reset();
    m_Bitmap.reset();
}

bool LXGraphics::usable() const
{
    return m_Bitmap && m_Bitmap->valid() && m_ScaledWidth > 0 && m_ScaledHeight > 0;
}

void LXGraphics::applyEffect(ImageEffect& effect)
{
    if (!usable())
        return;
    const lx2d::Rect whole(0, 0, m_ScaledWidth, m_ScaledHeight);
    lx2d::BitmapData locked;
    if (m_Bitmap->LockBits(&whole, lx2d::ImageLockModeRead | lx2d::ImageLockModeWrite, lx2d::PixelFormat32bppARGB,
                           &locked) != lx2d::Ok)
        return;
    auto* pixels = static_cast<unsigned char*>(locked.Scan0);
    EffectRegion region(TiledFrame{.source = pixels,
                                   .destination = pixels,
                                   .width = m_ScaledWidth,
                                   .height = m_ScaledHeight,
                                   .pitch = locked.Stride});
    effect.apply(region);
    m_Bitmap->UnlockBits(&locked);
}

void LXGraphics::drawTo(lx2d::Graphics& target, int x, int y, bool nominalSize)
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
    matrix.m[3][3] = m_Opacity;
    matrix.m[4][4] = 1.0f;
    lx2d::ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix, lx2d::ColorMatrixFlagsDefault, lx2d::ColorAdjustTypeBitmap);

    const lx2d::Rect destination(x, y, nominalSize ? m_Width : m_ScaledWidth, nominalSize ? m_Height : m_ScaledHeight);
    target.DrawImage(m_Bitmap.get(), destination, 0, 0, static_cast<int>(m_Bitmap->GetWidth()),
                     static_cast<int>(m_Bitmap->GetHeight()), lx2d::UnitPixel, &attributes);
}

} // namespace allplugins
