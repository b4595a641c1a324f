#pragma once
// A picture in one of the four pixel formats, either over caller memory (nothing is copied; the caller keeps the
// memory alive for the bitmap's life) or with memory of its own, cleared to transparent black.
#include <cstdint>
#include <memory>

#include <lx2d/Geometry.h>
#include <lx2d/ImageCodec.h>
#include <lx2d/PixelFormat.h>
#include <lx2d/Status.h>

namespace lx2d {

class Bitmap {
public:
    // Own memory. Width and height must be positive.
    Bitmap(int width, int height, PixelFormat format = PixelFormat32bppARGB);
    // Caller memory: `stride` bytes from one row to the next (negative for bottom-up rows), at least
    // width times the pixel size in magnitude.
    Bitmap(int width, int height, int stride, PixelFormat format, std::uint8_t* scan0);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    unsigned GetWidth() const;
    unsigned GetHeight() const;
    PixelFormat GetPixelFormat() const;

    // Gives access to a rectangle of pixels (null: the whole bitmap) in the requested format. In the bitmap's
    // own format the access is direct; in another one it goes through a converted copy, and on unlock only the
    // pixels that were changed are written back, so untouched pixels keep their full precision.
    // One lock at a time.
    Status LockBits(const Rect* rect, unsigned flags, PixelFormat format, BitmapData* lockedData);
    Status UnlockBits(BitmapData* lockedData);

    // Writes the picture to a file with the encoder of that class identity. The file appears whole or not at all.
    Status Save(const wchar_t* filename, const Clsid* encoder, const void* encoderParams = nullptr);

    Status GetLastStatus();

    // For the layer's own use.
    bool valid() const { return scan0_ != nullptr; }
    bool locked() const { return lock_ != nullptr; }
    std::uint8_t* scan0() const { return scan0_; }
    int stride() const { return stride_; }
    std::uint8_t* row(int y) const { return scan0_ + std::ptrdiff_t(y) * stride_; }

private:
    struct Lock;
    Status setStatus(Status status);

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    PixelFormat format_ = PixelFormatUndefined;
    std::uint8_t* scan0_ = nullptr;
    std::unique_ptr<std::uint8_t[]> owned_;
    std::unique_ptr<Lock> lock_;
    Status lastStatus_ = Ok;
};

} // namespace lx2d
