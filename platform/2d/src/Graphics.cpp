/*
 * Holds the drawing state for a bitmap (transform, modes, last error) and puts brush colours onto
 * its pixels. Setters check their argument and store it; the drawing state is read when something
 * is painted. paintBox is the common last step: it takes a device box and optionally the coverage
 * mask in the shared scratch, obtains colours from a solid brush or a shader, and passes each
 * row's covered span to the compositor. Errors go through setStatus and stay until GetLastStatus
 * collects them.
 */
#include <lx2d/Graphics.h>

#include <cstring>
#include <vector>

#include "Affine.h"
#include "BrushShader.h"
#include "Compositor.h"
#include "GraphicsScratch.h"
#include "PixelRows.h"

namespace lx2d {

Graphics::Graphics(Bitmap* image) : image_(image), scratch_(std::make_unique<detail::GraphicsScratch>())
{
    // Construction still completes with an unusable bitmap; the error is kept for GetLastStatus,
    // and checkTarget reports it again.
    if (!image_ || !image_->valid())
        lastStatus_ = InvalidParameter;
}

// The caller owns the result. It is not null even for a bad image, so success has to be read from
// GetLastStatus.
Graphics* Graphics::FromImage(Bitmap* image) { return new Graphics(image); }

Graphics::~Graphics() = default;

Status Graphics::setStatus(Status status) const
{
    // Success does not erase an earlier error, but a later error replaces it.
    if (status != Ok)
        lastStatus_ = status;
    return status;
}

Status Graphics::GetLastStatus()
{
    // Reading resets the status, so a second call in a row returns Ok.
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Status Graphics::checkTarget() const
{
    if (!image_ || !image_->valid())
        return InvalidParameter;
    // Checked at the time of use, since a bitmap can be locked after this object was made.
    if (image_->locked())
        return WrongState;
    return Ok;
}

detail::Affine Graphics::shapeToDevice() const
{
    const detail::Affine world = detail::Affine::from(transform_);
    // Pixel (i, j) is centred on world (i, j) unless the half-pixel offset is asked for.
    if (pixelOffset_ == PixelOffsetModeHalf || pixelOffset_ == PixelOffsetModeHighQuality)
        return world;
    // Under an identity transform, world (3, 4) lands on device (3.5, 4.5), the centre of that
    // pixel.
    return world.then(detail::Affine::translation(0.5, 0.5));
}

Status Graphics::Clear(const Color& color)
{
    Status s = checkTarget();
    if (s != Ok)
        return setStatus(s);
    const PixelFormat format = image_->GetPixelFormat();
    const int width = int(image_->GetWidth()), height = int(image_->GetHeight());
    const std::size_t rowBytes = std::size_t(width) * std::size_t(GetPixelFormatSize(format));
    // One row is encoded in the bitmap's format and then copied to every line. Pixels are
    // replaced, not blended, and transform and compositing mode play no part.
    std::vector<std::uint8_t> pattern(rowBytes);
    if (detail::isDeep(format)) {
        std::vector<detail::Px16> row(static_cast<std::size_t>(width), detail::widenArgb(color.GetValue()));
        detail::storeRow16(format, pattern.data(), row.data(), width);
    } else {
        std::vector<std::uint32_t> row(static_cast<std::size_t>(width), color.GetValue());
        detail::storeRow8(format, pattern.data(), row.data(), width);
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(image_->row(y), pattern.data(), rowBytes);
    return Ok;
}

Status Graphics::Flush(FlushIntention) { return Ok; }

Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    // A refused value leaves the current mode in force and is remembered as the last error; the
    // setters that follow behave alike.
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias)
        return setStatus(InvalidParameter);
    smoothing_ = mode;
    return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode)
{
    if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic)
        return setStatus(InvalidParameter);
    interpolation_ = mode;
    return Ok;
}

Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode)
{
    if (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf)
        return setStatus(InvalidParameter);
    pixelOffset_ = mode;
    return Ok;
}

Status Graphics::SetCompositingMode(CompositingMode mode)
{
    if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy)
        return setStatus(InvalidParameter);
    compositing_ = mode;
    return Ok;
}

Status Graphics::SetCompositingQuality(CompositingQuality quality)
{
    if (quality < CompositingQualityDefault || quality > CompositingQualityAssumeLinear)
        return setStatus(InvalidParameter);
    compositingQuality_ = quality;
    return Ok;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint)
{
    if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit)
        return setStatus(InvalidParameter);
    textHint_ = hint;
    return Ok;
}

Status Graphics::SetTransform(const Matrix* matrix)
{
    if (!matrix)
        return setStatus(InvalidParameter);
    // Stored by value, so later changes to the caller's matrix have no effect here.
    transform_ = *matrix;
    return Ok;
}

Status Graphics::GetTransform(Matrix* matrix) const
{
    if (!matrix)
        return setStatus(InvalidParameter);
    *matrix = transform_;
    return Ok;
}

Status Graphics::ResetTransform()
{
    transform_.Reset();
    return Ok;
}

Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order)
{
    // The matrix's own result is both returned and, if it is an error, remembered.
    return setStatus(transform_.Multiply(matrix, order));
}

Status Graphics::TranslateTransform(float dx, float dy, MatrixOrder order)
{
    return setStatus(transform_.Translate(dx, dy, order));
}

Status Graphics::ScaleTransform(float sx, float sy, MatrixOrder order)
{
    return setStatus(transform_.Scale(sx, sy, order));
}

Status Graphics::RotateTransform(float angle, MatrixOrder order) { return setStatus(transform_.Rotate(angle, order)); }

// Colours the pixels of the box with the brush and blends them onto the bitmap, weighted by the mask that the
// caller has just rendered over the same box (or fully, without a mask).
Status Graphics::paintBox(const Brush* brush, const detail::PixelBox& box, const detail::Affine& deviceToWorld,
                          bool useMask)
{
    // The box must already lie within the bitmap, because rows and columns are addressed below
    // without clipping. With a mask, row 0 of the mask belongs to box.y and its column 0 to box.x.
    if (box.empty())
        return Ok;
    Color solid;
    const bool isSolid = brush->solidColour(&solid);
    // Blending a fully transparent colour over the bitmap changes nothing, so no row needs
    // visiting.
    if (isSolid && solid.GetA() == 0 && compositing_ == CompositingModeSourceOver)
        return Ok;
    std::unique_ptr<detail::BrushShader> shader;
    // Made once for the whole box; the loop then asks it for spans in device coordinates.
    if (!isSolid)
        shader = brush->createShader(deviceToWorld, box);

    const PixelFormat format = image_->GetPixelFormat();
    const int bpp = GetPixelFormatSize(format);
    const bool deep = detail::isDeep(format);
    detail::GraphicsScratch& s = *scratch_;
    // The row buffers are kept between calls and only grow here, so they may be longer than this
    // box is wide. That is why the fills below stop at box.w.
    if (int(s.row16.size()) < box.w)
        s.row16.resize(std::size_t(box.w));
    if (int(s.row8.size()) < box.w)
        s.row8.resize(std::size_t(box.w));
    // A solid colour is the same at each position, so both buffers are filled once and serve every
    // row, whatever column its span starts at.
    if (isSolid) {
        std::fill(s.row16.begin(), s.row16.begin() + box.w, detail::widenArgb(solid.GetValue()));
        std::fill(s.row8.begin(), s.row8.begin() + box.w, solid.GetValue());
    }
    for (int y = box.y; y < box.bottom(); ++y) {
        const std::uint8_t* cov = nullptr;
        // Trims uncovered pixels from both ends so that they are neither shaded nor blended.
        // Coverage 0 0 9 0 5 0 gives first 2, last 4 and n 3; the zero in between stays in the
        // span and is left to the compositor.
        int first = 0, last = box.w - 1;
        if (useMask) {
            cov = s.mask.row(y - box.y);
            while (first <= last && cov[first] == 0)
                ++first;
            while (last >= first && cov[last] == 0)
                --last;
            // A row without any coverage runs first past last and is skipped.
            if (first > last)
                continue;
            // Coverage and destination both move on by first, whereas the colour buffers are read
            // from index 0, where shadeRow puts the span's first pixel.
            cov += first;
        }
        const int n = last - first + 1;
        std::uint8_t* dst = image_->row(y) + std::ptrdiff_t(box.x + first) * bpp;
        if (!isSolid) {
            // Shaders deliver 16-bit pixels only, so for the 8-bit formats the span is narrowed
            // afterwards.
            shader->shadeRow(y, box.x + first, n, s.row16.data());
            if (!deep)
                for (int i = 0; i < n; ++i)
                    s.row8[std::size_t(i)] = detail::narrowPx(s.row16[std::size_t(i)]);
        }
        if (deep)
            detail::compositeRow16(format, dst, s.row16.data(), cov, n, compositing_);
        else
            detail::compositeRow8(format, dst, s.row8.data(), cov, n, compositing_);
    }
    return Ok;
}

} // namespace lx2d
