/*
 * Lets a test draw through graphics and then read back what reached the bitmap, as whole pixels or
 * single channels.
 */
#pragma once
// A 32-bit ARGB bitmap with a graphics object on it, for the drawing tests.
#include <cstdint>
#include <cstring>

#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"

namespace lxtest {

struct DrawTarget {
    DrawTarget(int w, int h, uint32_t argb = 0) : bitmap(w, h, lx2d::PixelFormat32bppARGB), graphics(&bitmap)
    {
        graphics.Clear(lx2d::Color(argb));
    }
    // 0xAARRGGBB
    uint32_t pixel(int x, int y) const
    {
        uint32_t v;
        // x counts pixels of 4 bytes; the copy needs no alignment.
        std::memcpy(&v, bitmap.row(y) + 4 * x, 4);
        return v;
    }
    int alpha(int x, int y) const { return static_cast<int>(pixel(x, y) >> 24); }
    int red(int x, int y) const { return static_cast<int>((pixel(x, y) >> 16) & 0xFF); }
    int green(int x, int y) const { return static_cast<int>((pixel(x, y) >> 8) & 0xFF); }
    int blue(int x, int y) const { return static_cast<int>(pixel(x, y) & 0xFF); }

    // Must stay declared before graphics: members are initialised in this order, and graphics is
    // built on the bitmap's address.
    lx2d::Bitmap bitmap;
    lx2d::Graphics graphics;
};

} // namespace lxtest
