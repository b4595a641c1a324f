/*
 * A canvas owns the bytes and its bitmap draws straight into them, so a test can prepare pixels,
 * draw through a Graphics on `bitmap()`, then compare samples or the whole buffer. Single pixels
 * go through `at` and `set`, which hide the sample width; `memory()` exposes the rows with their
 * padding, so stray writes there show up too.
 */
#pragma once
// Test canvases: bitmaps over test-owned memory in any of the four formats, with sample access.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <lx2d/lx2d.h>

namespace lx2dtest {

// Fields follow the byte order in memory, so `Sample{50, 100, 200, 255}` is blue 50 and red 200,
// the reverse of `Color(a, r, g, b)`. The range is 0..255 or 0..65535, depending on the canvas
// format.
struct Sample {
    unsigned b = 0, g = 0, r = 0, a = 0;
    bool operator==(const Sample& o) const { return b == o.b && g == o.g && r == o.r && a == o.a; }
};

inline bool isDeep(lx2d::PixelFormat f) { return f == lx2d::PixelFormat48bppRGB || f == lx2d::PixelFormat64bppARGB; }
inline bool hasAlpha(lx2d::PixelFormat f) { return f == lx2d::PixelFormat32bppARGB || f == lx2d::PixelFormat64bppARGB; }

class Canvas {
public:
    // `bpp_` counts bytes, not bits: 5 pixels of 32bpp with the default padding give a stride of 5
    // * 4 + 12 = 32.
    Canvas(int width, int height, lx2d::PixelFormat format, int padding = 12)
        : width_(width), height_(height), format_(format), bpp_(lx2d::GetPixelFormatSize(format)),
          stride_(width * bpp_ + padding), memory_(std::size_t(stride_) * std::size_t(height), 0),
          bitmap_(width, height, stride_, format, memory_.data())
    {}

    lx2d::Bitmap& bitmap() { return bitmap_; }
    // Contents may be overwritten by copy-assigning a buffer of equal size; a reallocation would
    // leave `bitmap_` with a dangling pointer.
    std::vector<std::uint8_t>& memory() { return memory_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    lx2d::PixelFormat format() const { return format_; }
    std::uint8_t* pixel(int x, int y) { return memory_.data() + std::size_t(y) * stride_ + std::size_t(x) * bpp_; }

    // Samples as stored: 8 or 16 bits; alpha reads as full when the format has none.
    Sample at(int x, int y)
    {
        const std::uint8_t* p = pixel(x, y);
        Sample s;
        if (isDeep(format_)) {
            // A 48bpp pixel copies 6 bytes and leaves the preset alpha of 65535; a 64bpp pixel
            // overwrites it.
            std::uint16_t v[4] = {0, 0, 0, 65535};
            std::memcpy(v, p, std::size_t(bpp_));
            s = Sample{v[0], v[1], v[2], v[3]};
        } else {
            s = Sample{p[0], p[1], p[2], bpp_ == 4 ? p[3] : 255u};
        }
        return s;
    }

    // Values are cut to the sample width (256 stores 0 in 8 bits), and alpha is dropped when the
    // format has none.
    void set(int x, int y, const Sample& s)
    {
        std::uint8_t* p = pixel(x, y);
        if (isDeep(format_)) {
            const std::uint16_t v[4] = {std::uint16_t(s.b), std::uint16_t(s.g), std::uint16_t(s.r), std::uint16_t(s.a)};
            std::memcpy(p, v, std::size_t(bpp_));
        } else {
            const std::uint8_t v[4] = {std::uint8_t(s.b), std::uint8_t(s.g), std::uint8_t(s.r), std::uint8_t(s.a)};
            std::memcpy(p, v, std::size_t(bpp_));
        }
    }

    // Every byte (row padding included) random.
    void randomise(unsigned seed)
    {
        std::mt19937 rng(seed);
        for (auto& b : memory_)
            b = std::uint8_t(rng());
    }

    void fill(const Sample& s)
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                set(x, y, s);
    }

private:
    int width_, height_;
    lx2d::PixelFormat format_;
    int bpp_, stride_;
    // Must stay declared before `bitmap_`, which takes its address during construction.
    std::vector<std::uint8_t> memory_;
    lx2d::Bitmap bitmap_;
};

// Box of the pixels whose alpha (8-bit 32bpp canvas) is at least `threshold`; false when there are none.
inline bool inkBox(Canvas& c, int threshold, int* x0, int* y0, int* x1, int* y1)
{
    // Bounds are inclusive: ink at (3, 2) and (5, 1) gives 3, 1, 5, 2. Without ink the outputs
    // stay unwritten.
    bool any = false;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (int(c.at(x, y).a) >= threshold) {
                if (!any) {
                    *x0 = *x1 = x;
                    *y0 = *y1 = y;
                    any = true;
                }
                *x0 = std::min(*x0, x);
                *x1 = std::max(*x1, x);
                *y0 = std::min(*y0, y);
                *y1 = std::max(*y1, y);
            }
    return any;
}

// GoogleTest accepts only unique alphanumeric or underscore names here.
inline std::string formatName(const ::testing::TestParamInfo<lx2d::PixelFormat>& info)
{
    switch (info.param) {
    case lx2d::PixelFormat24bppRGB: return "Rgb24";
    case lx2d::PixelFormat32bppARGB: return "Argb32";
    case lx2d::PixelFormat48bppRGB: return "Rgb48";
    default: return "Argb64";
    }
}

} // namespace lx2dtest
