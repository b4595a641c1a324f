#include "image/FrameImage.h"

#include <algorithm>
#include <cstring>

#include "helpers/ImageView.h"
#include "image/CopyRowsEffect.h"
#include "image/ImageEffect.h"
#include "image/TileGrid.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Font.h"
#include "lx2d/Graphics.h"
#include "lx2d/ImageAttributes.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

namespace {
// The buffer format of a held picture. A host that hands out four-sample pixels for the
// three-sample format still gets whole pixels processed.
int heldFormat(bool hasAlpha, bool sixteenBit)
{
    return sixteenBit ? (hasAlpha ? tplugin::kBufferRGBA16 : tplugin::kBufferRGB16)
                      : (hasAlpha ? tplugin::kBufferRGBA8 : tplugin::kBufferRGB8);
}

// A rectangle of a picture copied into another of the same layout, band by band: each band
// of the rectangle's rows is copied as that region of the picture, once its rows are filled
// when they wait to be.
class RectangleCopy final : public ImageEffect {
public:
    RectangleCopy(const TiledFrame& picture, int left, int top, int width)
        : m_Picture(picture), m_Left(left), m_Top(top), m_Width(width)
    {}
    void apply(EffectRegion& band) override
    {
        EffectRegion region(m_Picture);
        region.x = m_Left;
        region.regionWidth = m_Width;
        region.y = m_Top + band.y;
        region.regionHeight = band.regionHeight;
        fillFrameRows(m_Picture, region.y, region.y + region.regionHeight);
        m_Copy.apply(region);
    }

private:
    TiledFrame m_Picture;
    int m_Left, m_Top, m_Width;
    CopyRowsEffect m_Copy;
};

// The host decides how many bytes a pixel has; four samples a pixel mean alpha. Rows are
// padded to whole 4-byte words, so a picture one to three pixels wide (one, at 16 bits) has
// the same pitch with three samples as with four: it is then taken in the layout asked
// for, three samples. (Read as four, its second pixel began at the first one's padding.)
bool hasAlphaSamples(const ImageView& picture, bool sixteenBit)
{
    const unsigned sampleBytes = sixteenBit ? 2u : 1u;
    const unsigned pitch = static_cast<unsigned>(picture.pitch);
    const unsigned width = static_cast<unsigned>(picture.width);
    const unsigned threeSamplePitch = (3u * sampleBytes * width + 3u) & ~3u;
    return pitch / width == 4u * sampleBytes && pitch != threeSamplePitch;
}
} // namespace

bool FrameImage::loadFrame(const cPtr<tplugin::iSource>& input, const cPtr<tplugin::iResult>& result, int frame,
                           bool skipCopy, bool force, bool sixteenBit)
{
    if (!input || !result)
        return false;
    if (!skipCopy)
        result->copyInputCurrFrameToOutputTile(input, frame);

    // 16-bit samples come in the host's 16-bit layout, so a held row is never read with
    // twice the bytes the host gave it.
    const ImageView picture = viewImage(result->getImage(sixteenBit ? tplugin::kBufferRGB16 : tplugin::kBufferRGB8));
    if (!picture || picture.pitch <= 0)
        return false;
    m_HasAlpha = hasAlphaSamples(picture, sixteenBit);

    if (force || picture.width != m_Width || picture.height != m_Height || picture.pitch != m_Pitch ||
        sixteenBit != m_Is16Bit || frame != m_FrameNumber) {
        holdGeometry(picture, frame, sixteenBit, false);
        // The rows are copied in bands on the host's workers.
        copyInBands(TiledFrame{.source = picture.pixels,
                               .destination = m_Pixels.get(),
                               .width = picture.width,
                               .height = picture.height,
                               .pitch = picture.pitch,
                               .format = heldFormat(m_HasAlpha, sixteenBit)});
    }
    return true;
}

bool FrameImage::loadRegion(const ImageView& picture, int frame, int left, int top, int width, int height,
                            bool sixteenBit)
{
    if (!picture || picture.pitch <= 0)
        return false;
    m_HasAlpha = hasAlphaSamples(picture, sixteenBit);
    holdGeometry(picture, frame, sixteenBit, true);
    const auto within = [](long long v, int low, int high) {
        return static_cast<int>(std::clamp<long long>(v, low, high));
    };
    m_HeldLeft = within(left, 0, m_Width);
    m_HeldTop = within(top, 0, m_Height);
    m_HeldRight = within(static_cast<long long>(left) + width, m_HeldLeft, m_Width);
    m_HeldBottom = within(static_cast<long long>(top) + height, m_HeldTop, m_Height);
    if (m_HeldRight == m_HeldLeft || m_HeldBottom == m_HeldTop)
        return true;
    // In bands of rows on the host's workers: a face-sized region of a 1080p frame is only a
    // few hundred kilobytes, but each of its rows lies on pages of its own, and on one thread
    // the copy was a tenth of a millisecond, a twentieth of a frame on 8 workers.
    RectangleCopy copy(TiledFrame{.source = picture.pixels,
                                  .destination = m_Pixels.get(),
                                  .width = m_Width,
                                  .height = m_Height,
                                  .pitch = m_Pitch,
                                  .format = heldFormat(m_HasAlpha, sixteenBit),
                                  .rowFill = picture.rowFill.get()},
                       m_HeldLeft, m_HeldTop, m_HeldRight - m_HeldLeft);
    runInBands(copy, TiledFrame{.width = m_HeldRight - m_HeldLeft, .height = m_HeldBottom - m_HeldTop});
    return true;
}

void FrameImage::holdGeometry(const ImageView& picture, int frame, bool sixteenBit, bool zeroed)
{
    // A picture of the bytes already held is copied over the old one: fresh memory for
    // every frame cost a page fault every 4 KB, and a 1080p copy on the render thread
    // alone was a tenth of a face-blur frame (perf). Fresh memory for a picture copied in
    // only in part is zeroed once, so no byte of it is ever undefined.
    const size_t bytes = static_cast<size_t>(picture.pitch) * static_cast<size_t>(picture.height);
    if (!m_Pixels || bytes != heldBytes()) {
        m_Pixels.reset(); // the old picture goes before the new one is asked for
        m_Pixels.reset(zeroed ? new unsigned char[bytes]() : new unsigned char[bytes]);
    }
    m_Width = picture.width;
    m_Height = picture.height;
    m_Pitch = picture.pitch;
    m_Is16Bit = sixteenBit;
    m_FrameNumber = frame;
    m_Changed = true;
    m_Dirty = true;
    m_HeldLeft = 0;
    m_HeldTop = 0;
    m_HeldRight = m_Width;
    m_HeldBottom = m_Height;
}

void FrameImage::applyTiled(ImageEffect& effect, int workerCount, bool newBuffer)
{
    if (!m_Pixels)
        return;
    const TileGrid grid = makeTileGrid(&effect, workerCount, false);
    const size_t bytes = static_cast<size_t>(m_Pitch) * static_cast<size_t>(m_Height);
    std::unique_ptr<unsigned char[]> fresh;
    if (newBuffer) {
        // Operations leave some pixels unwritten (frame borders, other fields): those keep
        // the held picture rather than whatever the allocator handed out.
        fresh.reset(new unsigned char[bytes]);
        std::memcpy(fresh.get(), m_Pixels.get(), bytes);
    }
    unsigned char* destination = newBuffer ? fresh.get() : m_Pixels.get();
    runTiled(grid, TiledFrame{.source = m_Pixels.get(),
                              .destination = destination,
                              .width = m_Width,
                              .height = m_Height,
                              .pitch = m_Pitch,
                              .format = heldFormat(m_HasAlpha, m_Is16Bit)});
    if (newBuffer)
        m_Pixels = std::move(fresh);
    m_Dirty = false;
}

void FrameImage::freePixels() { m_Pixels.reset(); }

void FrameImage::drawTo(lx2d::Graphics& graphics, int x, int y, int width, int height, float opacity, int sourceX,
                        int sourceY, int sourceWidth, int sourceHeight) const
{
    if (!m_Pixels || m_Width <= 0 || m_Height <= 0)
        return;
    if (sourceWidth < 0)
        sourceWidth = m_Width;
    if (sourceHeight < 0)
        sourceHeight = m_Height;
    if (sourceWidth == 0 || sourceHeight == 0)
        return;

    // The part of the source rectangle that lies on the held picture, drawn where the whole
    // rectangle would have put it.
    const int left = std::max(sourceX, m_HeldLeft);
    const int top = std::max(sourceY, m_HeldTop);
    const int right = std::min(sourceX + sourceWidth, m_HeldRight);
    const int bottom = std::min(sourceY + sourceHeight, m_HeldBottom);
    if (right <= left || bottom <= top)
        return;
    const float scaleX = static_cast<float>(width) / static_cast<float>(sourceWidth);
    const float scaleY = static_cast<float>(height) / static_cast<float>(sourceHeight);
    const lx2d::RectF destination(static_cast<float>(x) + static_cast<float>(left - sourceX) * scaleX,
                                  static_cast<float>(y) + static_cast<float>(top - sourceY) * scaleY,
                                  static_cast<float>(right - left) * scaleX, static_cast<float>(bottom - top) * scaleY);

    const lx2d::PixelFormat format = m_Is16Bit ? (m_HasAlpha ? lx2d::PixelFormat64bppARGB : lx2d::PixelFormat48bppRGB)
                                               : (m_HasAlpha ? lx2d::PixelFormat32bppARGB : lx2d::PixelFormat24bppRGB);
    // The bitmap only reads the pixels: drawing it never writes to its source.
    const lx2d::Bitmap bitmap(m_Width, m_Height, m_Pitch, format, const_cast<unsigned char*>(m_Pixels.get()));
    lx2d::ColorMatrix matrix = {};
    for (int i = 0; i < 5; ++i)
        matrix.m[i][i] = 1.0f;
    matrix.m[3][3] = opacity;
    lx2d::ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix, lx2d::ColorMatrixFlagsDefault, lx2d::ColorAdjustTypeBitmap);
    graphics.DrawImage(&bitmap, destination, static_cast<float>(left), static_cast<float>(top),
                       static_cast<float>(right - left), static_cast<float>(bottom - top), lx2d::UnitPixel,
                       &attributes);
}

} // namespace allplugins
