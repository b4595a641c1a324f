/*
 * Implements a bitmap over its own zeroed pixels or over a caller's buffer, with locked pixel
 * access and saving as PNG. LockBits hands out a pointer into the pixels or a converted copy, and
 * UnlockBits ends the lock and carries changes in a writable copy back. One lock can be open at a
 * time, and Save is refused meanwhile. Failures are returned and also kept until GetLastStatus
 * reads and clears them.
 */
#include <lx2d/Bitmap.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "ImageEncoders.h"
#include "PixelRows.h"
#include "PngWriter.h"
#include "Utf.h"

namespace lx2d {

int GetPixelFormatSize(PixelFormat format)
{
    switch (format) {
    case PixelFormat24bppRGB: return 3;
    case PixelFormat32bppARGB: return 4;
    case PixelFormat48bppRGB: return 6;
    case PixelFormat64bppARGB: return 8;
    default: return 0;
    }
}

// State of the open lock, held in lock_ until UnlockBits. When direct is set, scan0 points into
// the bitmap's own pixels and both buffers stay null; otherwise scan0 is the start of buffer.
struct Bitmap::Lock {
    Rect rect;
    PixelFormat format = PixelFormatUndefined;
    unsigned flags = 0;
    bool direct = true;
    int stride = 0;
    std::unique_ptr<std::uint8_t[]> buffer;   // converted copy handed to the caller
    std::unique_ptr<std::uint8_t[]> snapshot; // the copy as handed out, to find what the caller changed
    void* scan0 = nullptr;
};

Bitmap::Bitmap(int width, int height, PixelFormat format)
{
    const int bpp = GetPixelFormatSize(format);
    // The size limit also keeps the stride within int: 1048576 pixels of 8 bytes make 8388608
    // bytes.
    if (width <= 0 || height <= 0 || bpp == 0 || width > (1 << 20) || height > (1 << 20)) {
        lastStatus_ = InvalidParameter;
        return;
    }
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes take 15, rounded up to 16.
    const std::size_t stride = (std::size_t(width) * std::size_t(bpp) + 3u) & ~std::size_t(3);
    owned_.reset(new (std::nothrow) std::uint8_t[stride * std::size_t(height)]());
    if (!owned_) {
        lastStatus_ = OutOfMemory;
        return;
    }
    width_ = width;
    height_ = height;
    stride_ = int(stride);
    format_ = format;
    scan0_ = owned_.get();
}

Bitmap::Bitmap(int width, int height, int stride, PixelFormat format, std::uint8_t* scan0)
{
    const int bpp = GetPixelFormatSize(format);
    const long long rowBytes = (long long)width * bpp;
    // A negative stride is accepted and only its magnitude has to cover a row. Widening first
    // keeps the negation of the smallest int from overflowing.
    const long long magnitude = stride < 0 ? -(long long)stride : stride;
    if (!scan0 || width <= 0 || height <= 0 || bpp == 0 || magnitude < rowBytes) {
        lastStatus_ = InvalidParameter;
        return;
    }
    width_ = width;
    height_ = height;
    stride_ = stride;
    format_ = format;
    // The pixels are not copied and owned_ stays empty, so the caller's buffer must outlive the
    // bitmap.
    scan0_ = scan0;
}

Bitmap::~Bitmap() = default;

unsigned Bitmap::GetWidth() const { return unsigned(width_); }
unsigned Bitmap::GetHeight() const { return unsigned(height_); }
PixelFormat Bitmap::GetPixelFormat() const { return format_; }

Status Bitmap::setStatus(Status status)
{
    // A later success does not erase an earlier failure.
    if (status != Ok)
        lastStatus_ = status;
    return status;
}

Status Bitmap::GetLastStatus()
{
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Status Bitmap::LockBits(const Rect* rect, unsigned flags, PixelFormat format, BitmapData* lockedData)
{
    if (!valid())
        return setStatus(InvalidParameter);
    if (lock_)
        return setStatus(WrongState);
    const Rect r = rect ? *rect : Rect(0, 0, width_, height_);
    const int bpp = GetPixelFormatSize(format);
    // The bounds are tested by subtraction, because X + Width could overflow. In a bitmap 100
    // wide, X 90 with Width 20 fails as 90 > 80.
    if (!lockedData || bpp == 0 || (flags & (ImageLockModeRead | ImageLockModeWrite)) == 0 ||
        (flags & ~unsigned(ImageLockModeRead | ImageLockModeWrite)) != 0 || r.X < 0 || r.Y < 0 || r.Width <= 0 ||
        r.Height <= 0 || r.X > width_ - r.Width || r.Y > height_ - r.Height)
        return setStatus(InvalidParameter);

    auto lock = std::make_unique<Lock>();
    lock->rect = r;
    lock->format = format;
    lock->flags = flags;
    // With matching formats the caller writes straight into the bitmap, stepping by the bitmap's
    // own stride, which may be negative.
    if (format == format_) {
        lock->direct = true;
        lock->stride = stride_;
        lock->scan0 = row(r.Y) + std::ptrdiff_t(r.X) * bpp;
    } else {
        lock->direct = false;
        lock->stride = (r.Width * bpp + 3) & ~3;
        const std::size_t bytes = std::size_t(lock->stride) * std::size_t(r.Height);
        // Zeroing gives the row padding defined values before the whole block is copied to the
        // snapshot.
        lock->buffer.reset(new (std::nothrow) std::uint8_t[bytes]());
        lock->snapshot.reset(new (std::nothrow) std::uint8_t[bytes]);
        if (!lock->buffer || !lock->snapshot)
            return setStatus(OutOfMemory);
        std::vector<detail::Px16> scratch16(static_cast<std::size_t>(r.Width));
        std::vector<std::uint32_t> scratch8(static_cast<std::size_t>(r.Width));
        const int ownBpp = GetPixelFormatSize(format_);
        // The copy is filled even for a write-only lock, since UnlockBits tells changed pixels by
        // comparing with it.
        for (int y = 0; y < r.Height; ++y)
            detail::convertRow(format_, row(r.Y + y) + std::ptrdiff_t(r.X) * ownBpp, format,
                               lock->buffer.get() + std::size_t(y) * std::size_t(lock->stride), r.Width,
                               scratch16.data(), scratch8.data());
        std::memcpy(lock->snapshot.get(), lock->buffer.get(), bytes);
        lock->scan0 = lock->buffer.get();
    }
    lockedData->Width = unsigned(r.Width);
    lockedData->Height = unsigned(r.Height);
    lockedData->Stride = lock->stride;
    lockedData->PixelFormat = format;
    lockedData->Scan0 = lock->scan0;
    // Stored last, so a failure above leaves the bitmap unlocked.
    lock_ = std::move(lock);
    return Ok;
}

Status Bitmap::UnlockBits(BitmapData* lockedData)
{
    // The record is matched by its Scan0 alone, so the caller must keep that pointer unchanged. A
    // mismatch leaves the lock open.
    if (!lock_ || !lockedData || lockedData->Scan0 != lock_->scan0)
        return setStatus(WrongState);
    // Taking the lock out of lock_ here unlocks the bitmap on every return below.
    std::unique_ptr<Lock> lock = std::move(lock_);
    if (lock->direct || !(lock->flags & ImageLockModeWrite))
        return Ok;
    // Write back only the pixels the caller changed: a pixel left alone keeps its exact original value even when
    // the locked format holds less precision.
    const Rect& r = lock->rect;
    const int lockBpp = GetPixelFormatSize(lock->format);
    const int ownBpp = GetPixelFormatSize(format_);
    std::vector<detail::Px16> scratch16(static_cast<std::size_t>(r.Width));
    std::vector<std::uint32_t> scratch8(static_cast<std::size_t>(r.Width));
    for (int y = 0; y < r.Height; ++y) {
        const std::uint8_t* now = lock->buffer.get() + std::size_t(y) * std::size_t(lock->stride);
        const std::uint8_t* before = lock->snapshot.get() + std::size_t(y) * std::size_t(lock->stride);
        std::uint8_t* target = row(r.Y + y) + std::ptrdiff_t(r.X) * ownBpp;
        int x = 0;
        while (x < r.Width) {
            if (std::memcmp(now + x * lockBpp, before + x * lockBpp, std::size_t(lockBpp)) == 0) {
                ++x;
                continue;
            }
            // Neighbouring changed pixels are converted in one call: with pixels 3, 4 and 7
            // changed, the runs are 3 to 4 and then 7.
            int end = x + 1;
            while (end < r.Width && std::memcmp(now + end * lockBpp, before + end * lockBpp, std::size_t(lockBpp)) != 0)
                ++end;
            detail::convertRow(lock->format, now + x * lockBpp, format_, target + std::ptrdiff_t(x) * ownBpp, end - x,
                               scratch16.data(), scratch8.data());
            x = end;
        }
    }
    return Ok;
}

Status Bitmap::Save(const wchar_t* filename, const Clsid* encoder, const void* encoderParams)
{
    (void)encoderParams;
    if (!valid() || !filename || !encoder || filename[0] == 0)
        return setStatus(InvalidParameter);
    if (lock_)
        return setStatus(WrongState);
    // The encoder is checked before writing, so an unknown one creates no file.
    if (*encoder != detail::kPngEncoderId)
        return setStatus(UnknownImageFormat);
    return setStatus(detail::writePng(*this, detail::toUtf8(filename)));
}

} // namespace lx2d
