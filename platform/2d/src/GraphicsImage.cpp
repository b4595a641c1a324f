// Drawing bitmaps: source rectangle clipping, the map from source pixels to the device, and the choice of filter.
#include <lx2d/Graphics.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Affine.h"
#include "ColorMatrixApplier.h"
#include "GraphicsScratch.h"
#include "ImageDraw.h"

namespace lx2d {

namespace {

// Sets both the filter and the prefilter flag in every branch, so the request never keeps an old
// value of either. Only the three high quality modes turn the prefilter on. A mode outside the
// listed ones is not refused but drawn as plain bilinear.
void chooseFilter(InterpolationMode mode, detail::ImageDrawRequest* rq)
{
    switch (mode) {
    case InterpolationModeNearestNeighbor:
        rq->filter = detail::ImageFilter::Nearest;
        rq->prefilter = false;
        break;
    case InterpolationModeHighQualityBilinear:
        rq->filter = detail::ImageFilter::Bilinear;
        rq->prefilter = true;
        break;
    case InterpolationModeBicubic:
        rq->filter = detail::ImageFilter::Bicubic;
        rq->prefilter = false;
        break;
    case InterpolationModeHighQuality:
    case InterpolationModeHighQualityBicubic:
        rq->filter = detail::ImageFilter::Bicubic;
        rq->prefilter = true;
        break;
    default: // default, low quality, bilinear
        rq->filter = detail::ImageFilter::Bilinear;
        rq->prefilter = false;
        break;
    }
}

// An infinity or NaN must be refused before the rectangle arithmetic below, because the clipped
// edges are later converted to int.
bool finiteRect(const RectF& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

} // namespace

Status Graphics::drawImageRect(const Bitmap* image, const RectF& destRect, const RectF& srcRect,
                               const ImageAttributes* attributes)
{
    Status s = checkTarget();
    if (s != Ok)
        return setStatus(s);
    if (!image || !image->valid() || !finiteRect(destRect) || !finiteRect(srcRect))
        return setStatus(InvalidParameter);
    if (image->locked())
        return setStatus(WrongState);
    // Returns before the divisions by the source size. Only zero counts as empty: a negative size
    // passes on and mirrors the image.
    if (srcRect.Width == 0.0f || srcRect.Height == 0.0f || destRect.Width == 0.0f || destRect.Height == 0.0f)
        return Ok;

    // Source pixel coordinates to world: the source rectangle onto the destination rectangle.
    const double sx = double(destRect.Width) / srcRect.Width, sy = double(destRect.Height) / srcRect.Height;
    // The offset makes the source corner land on the destination corner. Source X 10, width 20
    // onto destination X 100, width 40 gives sx = 2 and offset 100 - 10 * 2 = 80, so column 10
    // maps to 100 and column 30 to 140.
    const detail::Affine imageToWorld{sx, 0.0, 0.0, sy, destRect.X - srcRect.X * sx, destRect.Y - srcRect.Y * sy};

    // Only the part of the source rectangle inside the bitmap is drawn; the rest of the map stays as given.
    const double width = image->GetWidth(), height = image->GetHeight();
    // The min and max put the edges in order for a negative width: X 10 with width -4 gives the
    // range 6 to 10. The mirroring itself stays in the sign of sx.
    const double u0 = std::max(0.0, std::min(double(srcRect.X), double(srcRect.X) + srcRect.Width));
    const double u1 = std::min(width, std::max(double(srcRect.X), double(srcRect.X) + srcRect.Width));
    const double v0 = std::max(0.0, std::min(double(srcRect.Y), double(srcRect.Y) + srcRect.Height));
    const double v1 = std::min(height, std::max(double(srcRect.Y), double(srcRect.Y) + srcRect.Height));
    // A source rectangle wholly outside the bitmap leaves an inverted range, for example X -5 with
    // width 3 gives u0 = 0 and u1 = -2. That is a successful draw of nothing.
    if (!(u1 > u0) || !(v1 > v0))
        return Ok;

    detail::ImageDrawRequest rq;
    rq.u0 = u0;
    rq.u1 = u1;
    rq.v0 = v0;
    rq.v1 = v1;
    // The order matters: source pixels go to world units first, then through the world transform
    // to the device. A transform that flattens the image to a line or point has no inverse and
    // draws nothing.
    rq.imageToDevice = imageToWorld.then(detail::Affine::from(transform_));
    if (!rq.imageToDevice.invertible())
        return Ok;

    // The pixels that the clipped rectangle touches.
    const int kx0 = int(std::floor(u0)), ky0 = int(std::floor(v0));
    const int kx1 = std::min(int(width), int(std::ceil(u1))), ky1 = std::min(int(height), int(std::ceil(v1)));
    const PixelFormat format = image->GetPixelFormat();
    const int bpp = GetPixelFormatSize(format);
    // The data pointer starts at the first touched pixel, not at the bitmap's corner, so kx0 and
    // ky0 go along to say which source pixel it is.
    rq.source = detail::SourceView{
        image->row(ky0) + std::ptrdiff_t(kx0) * bpp, image->stride(), format, kx0, ky0, kx1 - kx0, ky1 - ky0};

    // Drawing a bitmap onto itself (or onto a bitmap over the same memory) reads from a copy.
    std::vector<std::uint8_t> copy;
    // Comparing the memory as well as the object catches two bitmaps that start at the same
    // address. Without the copy, pixels already written could be read again as source.
    if (image == image_ || image->scan0() == image_->scan0()) {
        // The copy holds just the touched pixels, with rows packed and no padding, so its stride
        // is rowBytes and not the bitmap's.
        const std::size_t rowBytes = std::size_t(kx1 - kx0) * std::size_t(bpp);
        copy.resize(rowBytes * std::size_t(ky1 - ky0));
        for (int y = ky0; y < ky1; ++y)
            std::memcpy(copy.data() + std::size_t(y - ky0) * rowBytes, image->row(y) + std::ptrdiff_t(kx0) * bpp,
                        rowBytes);
        // Data and stride alone change; the view's origin and size still hold, as the copy covers
        // the same pixels. The request points into the vector, which must therefore live until
        // drawBitmap returns.
        rq.source.data = copy.data();
        rq.source.stride = int(rowBytes);
    }

    const detail::ColorMatrixApplier colours(attributes ? attributes->bitmapMatrix() : nullptr);
    // An identity matrix is passed on as null, the same as having no attributes. Otherwise rq
    // points at the local object above, which has to outlive the draw.
    rq.colours = colours.identity() ? nullptr : &colours;
    rq.mode = compositing_;
    chooseFilter(interpolation_, &rq);
    // The clip is in target pixels. The image clip is intersected as it stands, so the world
    // transform does not move it.
    rq.clip = detail::PixelBox{0, 0, int(image_->GetWidth()), int(image_->GetHeight())};
    if (imageClipped_)
        rq.clip = rq.clip.intersect(detail::PixelBox{imageClip_.X, imageClip_.Y, imageClip_.Width, imageClip_.Height});
    if (rq.clip.empty())
        return Ok;
    detail::drawBitmap(*image_, rq, scratch_->mask);
    return Ok;
}

// Replaces the earlier clip rather than narrowing it. A negative size is refused and leaves the
// earlier clip in force, while a zero size is accepted.
Status Graphics::SetImageClip(const Rect& rect)
{
    if (rect.Width < 0 || rect.Height < 0)
        return setStatus(InvalidParameter);
    imageClipped_ = true;
    imageClip_ = rect;
    return Ok;
}

// Draws the whole bitmap at one world unit per source pixel. The null check cannot be left to
// drawImageRect, because the size is read here first.
Status Graphics::DrawImage(const Bitmap* image, float x, float y)
{
    if (!image)
        return setStatus(InvalidParameter);
    const float w = float(image->GetWidth()), h = float(image->GetHeight());
    return drawImageRect(image, RectF(x, y, w, h), RectF(0.0f, 0.0f, w, h), nullptr);
}

Status Graphics::DrawImage(const Bitmap* image, int x, int y) { return DrawImage(image, float(x), float(y)); }

Status Graphics::DrawImage(const Bitmap* image, const PointF& point) { return DrawImage(image, point.X, point.Y); }

// Stretches the whole bitmap over the given size. A negative width mirrors it and extends it to
// the left of x, since source column 0 still maps to x.
Status Graphics::DrawImage(const Bitmap* image, float x, float y, float width, float height)
{
    if (!image)
        return setStatus(InvalidParameter);
    const float w = float(image->GetWidth()), h = float(image->GetHeight());
    return drawImageRect(image, RectF(x, y, width, height), RectF(0.0f, 0.0f, w, h), nullptr);
}

Status Graphics::DrawImage(const Bitmap* image, int x, int y, int width, int height)
{
    return DrawImage(image, float(x), float(y), float(width), float(height));
}

Status Graphics::DrawImage(const Bitmap* image, const RectF& destRect)
{
    return DrawImage(image, destRect.X, destRect.Y, destRect.Width, destRect.Height);
}

Status Graphics::DrawImage(const Bitmap* image, const Rect& destRect) { return DrawImage(image, RectF(destRect)); }

// Both accepted units take the source rectangle as bitmap pixels, with no conversion; any other
// unit is refused.
Status Graphics::DrawImage(const Bitmap* image, const RectF& destRect, float srcX, float srcY, float srcWidth,
                           float srcHeight, Unit srcUnit, const ImageAttributes* attributes)
{
    if (srcUnit != UnitPixel && srcUnit != UnitWorld)
        return setStatus(InvalidParameter);
    return drawImageRect(image, destRect, RectF(srcX, srcY, srcWidth, srcHeight), attributes);
}

Status Graphics::DrawImage(const Bitmap* image, const Rect& destRect, int srcX, int srcY, int srcWidth, int srcHeight,
                           Unit srcUnit, const ImageAttributes* attributes)
{
    return DrawImage(image, RectF(destRect), float(srcX), float(srcY), float(srcWidth), float(srcHeight), srcUnit,
                     attributes);
}

} // namespace lx2d
