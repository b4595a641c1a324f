#pragma once
// Pixel layouts of bitmaps, and the record of a locked pixel area.
// Bytes of a pixel in memory order: 24bppRGB blue, green, red; 32bppARGB blue, green, red, alpha (straight);
// 48bppRGB and 64bppARGB the same with unsigned 16-bit samples 0..65535 (native byte order).
#include <cstdint>

namespace lx2d {

enum PixelFormat {
    PixelFormatUndefined = 0,
    PixelFormat24bppRGB,
    PixelFormat32bppARGB,
    PixelFormat48bppRGB,
    PixelFormat64bppARGB,
};

// Bytes of one pixel, 0 for an unknown format.
int GetPixelFormatSize(PixelFormat format);

enum ImageLockMode {
    ImageLockModeRead = 1,
    ImageLockModeWrite = 2,
};

struct BitmapData {
    unsigned Width = 0;
    unsigned Height = 0;
    int Stride = 0;
    ::lx2d::PixelFormat PixelFormat = PixelFormatUndefined;
    void* Scan0 = nullptr;
};

} // namespace lx2d
