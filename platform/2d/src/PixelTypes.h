#pragma once
// Pixel records and integer boxes shared by the layer's pixel routines.
#include <algorithm>
#include <cstdint>

namespace lx2d::detail {

// One straight-alpha pixel with 16-bit samples, in memory order.
struct Px16 {
    std::uint16_t b, g, r, a;
};

// 8-bit straight pixels travel packed as 0xAARRGGBB.
inline std::uint32_t packArgb(unsigned a, unsigned r, unsigned g, unsigned b)
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

// Exact conversions between 8-bit and 16-bit samples: widening multiplies by 257, narrowing rounds v / 257.
inline std::uint16_t widen(unsigned v8) { return std::uint16_t(v8 * 257u); }
inline std::uint8_t narrow(unsigned v16) { return std::uint8_t((v16 + 128u) / 257u); }

inline Px16 widenArgb(std::uint32_t c)
{
    return Px16{widen(c & 0xFFu), widen((c >> 8) & 0xFFu), widen((c >> 16) & 0xFFu), widen(c >> 24)};
}
inline std::uint32_t narrowPx(const Px16& p) { return packArgb(narrow(p.a), narrow(p.r), narrow(p.g), narrow(p.b)); }

// Half-open box of device pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    PixelBox intersect(const PixelBox& o) const
    {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
        return PixelBox{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

} // namespace lx2d::detail
