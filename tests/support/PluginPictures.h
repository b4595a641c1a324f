#pragma once
// Pictures a test makes for a plug-in loaded in the stand-in host, and the pixels read back
// from what it rendered.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "lxhost/Picture.h"

namespace lxplugintest {
using lxhost::Picture;

// One 8-bit pixel in straight alpha.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

inline void setPixel(Picture& picture, int x, int y, Rgba colour)
{
    uint8_t* p = picture.row8(y) + 4 * x;
    p[0] = static_cast<uint8_t>(colour.b);
    p[1] = static_cast<uint8_t>(colour.g);
    p[2] = static_cast<uint8_t>(colour.r);
    p[3] = static_cast<uint8_t>(colour.a);
}

// An 8-bit picture of one colour.
inline Picture flatPicture(int width, int height, Rgba colour)
{
    Picture picture(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setPixel(picture, x, y, colour);
    return picture;
}

// The same, with the colour given in the order of the picture's bytes.
inline Picture solidPicture(int width, int height, uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    return flatPicture(width, height, Rgba{r, g, b, a});
}

// An 8-bit BGRA picture of seeded random samples (alpha too).
inline Picture randomPicture(int width, int height, unsigned seed)
{
    Picture p(width, height, false);
    std::mt19937 random(seed);
    for (size_t i = 0; i < p.byteCount(); ++i)
        p.bytes()[i] = static_cast<uint8_t>(random() & 0xFF);
    return p;
}

inline std::vector<uint8_t> bytesOf(const Picture& p)
{
    return std::vector<uint8_t>(p.bytes(), p.bytes() + p.byteCount());
}

// A pixel of a rendered picture at 8 bits, whatever depth it was rendered at.
inline Rgba pixelOf(const Picture& picture, int x, int y)
{
    uint16_t s[4];
    picture.pixel16(x, y, s);
    return Rgba{Picture::to8(s[2]), Picture::to8(s[1]), Picture::to8(s[0]), Picture::to8(s[3])};
}

// A 0..1 value as the nearest 8-bit level.
inline int level(double value)
{
    if (value <= 0.0)
        return 0;
    if (value >= 1.0)
        return 255;
    return static_cast<int>(value * 255.0 + 0.5);
}

// Every pixel within one level of the expected colour, with a message naming the place.
#define EXPECT_PIXEL_NEAR(picture, x, y, expected)                                                                     \
    do {                                                                                                               \
        const ::lxplugintest::Rgba got_ = ::lxplugintest::pixelOf((picture), (x), (y));                                \
        const ::lxplugintest::Rgba want_ = (expected);                                                                 \
        EXPECT_NEAR(got_.r, want_.r, 1) << "red at " << (x) << "," << (y);                                             \
        EXPECT_NEAR(got_.g, want_.g, 1) << "green at " << (x) << "," << (y);                                           \
        EXPECT_NEAR(got_.b, want_.b, 1) << "blue at " << (x) << "," << (y);                                            \
        EXPECT_NEAR(got_.a, want_.a, 1) << "alpha at " << (x) << "," << (y);                                           \
    } while (0)

} // namespace lxplugintest
