/*
 * Converts rows of pixels between four formats by way of a common form: packed 8-bit ARGB words or
 * 16-bit-per-channel Px16 values. Each form has a load and a store function, and convertRow picks
 * the pair that suits the two formats. In the rows themselves the channels lie in the order blue,
 * green, red and then alpha where there is one. A format that a switch does not list leaves the
 * output untouched.
 */
#include "PixelRows.h"

#include <cstring>

namespace lx2d::detail {

namespace {

inline std::uint16_t load16(const std::uint8_t* p)
{
    std::uint16_t v;
    // Copies bytes because a row pointer need not be 2-byte aligned; the value is read in the
    // machine's own byte order.
    std::memcpy(&v, p, 2);
    return v;
}

inline void store16(std::uint8_t* p, std::uint16_t v) { std::memcpy(p, &v, 2); }

} // namespace

void loadRow8(PixelFormat format, const std::uint8_t* src, int n, std::uint32_t* out)
{
    switch (format) {
    case PixelFormat24bppRGB:
        for (int i = 0; i < n; ++i, src += 3)
            out[i] = packArgb(255, src[2], src[1], src[0]);
        break;
    // The packed word has blue in its low byte, which a little-endian machine stores first, so the
    // word matches the row's byte order and can be copied whole.
    case PixelFormat32bppARGB: std::memcpy(out, src, std::size_t(n) * 4); break;
    case PixelFormat48bppRGB:
        for (int i = 0; i < n; ++i, src += 6)
            out[i] = packArgb(255, narrow(load16(src + 4)), narrow(load16(src + 2)), narrow(load16(src)));
        break;
    case PixelFormat64bppARGB:
        for (int i = 0; i < n; ++i, src += 8)
            out[i] = packArgb(narrow(load16(src + 6)), narrow(load16(src + 4)), narrow(load16(src + 2)),
                              narrow(load16(src)));
        break;
    default: break;
    }
}

void loadRow16(PixelFormat format, const std::uint8_t* src, int n, Px16* out)
{
    switch (format) {
    case PixelFormat24bppRGB:
        // A format without alpha loads as fully opaque, here 65535 and in loadRow8 255.
        for (int i = 0; i < n; ++i, src += 3)
            out[i] = Px16{widen(src[0]), widen(src[1]), widen(src[2]), 65535};
        break;
    case PixelFormat32bppARGB:
        for (int i = 0; i < n; ++i, src += 4)
            out[i] = Px16{widen(src[0]), widen(src[1]), widen(src[2]), widen(src[3])};
        break;
    case PixelFormat48bppRGB:
        for (int i = 0; i < n; ++i, src += 6)
            out[i] = Px16{load16(src), load16(src + 2), load16(src + 4), 65535};
        break;
    // Px16 holds its channels in the same order and width as this format, so each pixel is a plain
    // 8-byte copy.
    case PixelFormat64bppARGB: std::memcpy(out, src, std::size_t(n) * 8); break;
    default: break;
    }
}

void storeRow8(PixelFormat format, std::uint8_t* dst, const std::uint32_t* in, int n)
{
    switch (format) {
    case PixelFormat24bppRGB:
        // Alpha is dropped, not blended: the half-transparent red 0x80FF0000 is stored as the
        // bytes 0, 0, 255.
        for (int i = 0; i < n; ++i, dst += 3) {
            std::uint32_t c = in[i];
            dst[0] = std::uint8_t(c);
            dst[1] = std::uint8_t(c >> 8);
            dst[2] = std::uint8_t(c >> 16);
        }
        break;
    case PixelFormat32bppARGB: std::memcpy(dst, in, std::size_t(n) * 4); break;
    case PixelFormat48bppRGB:
        for (int i = 0; i < n; ++i, dst += 6) {
            std::uint32_t c = in[i];
            store16(dst, widen(c & 0xFFu));
            store16(dst + 2, widen((c >> 8) & 0xFFu));
            store16(dst + 4, widen((c >> 16) & 0xFFu));
        }
        break;
    case PixelFormat64bppARGB:
        for (int i = 0; i < n; ++i, dst += 8) {
            std::uint32_t c = in[i];
            store16(dst, widen(c & 0xFFu));
            store16(dst + 2, widen((c >> 8) & 0xFFu));
            store16(dst + 4, widen((c >> 16) & 0xFFu));
            store16(dst + 6, widen(c >> 24));
        }
        break;
    default: break;
    }
}

void storeRow16(PixelFormat format, std::uint8_t* dst, const Px16* in, int n)
{
    switch (format) {
    case PixelFormat24bppRGB:
        // Each channel is narrowed on its own and alpha is ignored, as in storeRow8.
        for (int i = 0; i < n; ++i, dst += 3) {
            dst[0] = narrow(in[i].b);
            dst[1] = narrow(in[i].g);
            dst[2] = narrow(in[i].r);
        }
        break;
    case PixelFormat32bppARGB:
        for (int i = 0; i < n; ++i, dst += 4) {
            dst[0] = narrow(in[i].b);
            dst[1] = narrow(in[i].g);
            dst[2] = narrow(in[i].r);
            dst[3] = narrow(in[i].a);
        }
        break;
    case PixelFormat48bppRGB:
        for (int i = 0; i < n; ++i, dst += 6) {
            store16(dst, in[i].b);
            store16(dst + 2, in[i].g);
            store16(dst + 4, in[i].r);
        }
        break;
    case PixelFormat64bppARGB: std::memcpy(dst, in, std::size_t(n) * 8); break;
    default: break;
    }
}

// scratch16 needs room for n pixels when either format is deep, and scratch8 when neither is;
// equal formats use no scratch. Source and destination must not overlap when the formats are
// equal, because memcpy does not allow it.
void convertRow(PixelFormat srcFormat, const std::uint8_t* src, PixelFormat dstFormat, std::uint8_t* dst, int n,
                Px16* scratch16, std::uint32_t* scratch8)
{
    if (srcFormat == dstFormat) {
        std::memcpy(dst, src, std::size_t(n) * std::size_t(GetPixelFormatSize(srcFormat)));
    } else if (isDeep(srcFormat) || isDeep(dstFormat)) {
        // One deep side is enough to take this route. Going from 48bpp to 64bpp thus keeps all 16
        // bits of each channel, which the 8-bit form would lose.
        loadRow16(srcFormat, src, n, scratch16);
        storeRow16(dstFormat, dst, scratch16, n);
    } else {
        // Both formats have 8-bit channels here, so the smaller packed form loses nothing on the
        // way.
        loadRow8(srcFormat, src, n, scratch8);
        storeRow8(dstFormat, dst, scratch8, n);
    }
}

} // namespace lx2d::detail
