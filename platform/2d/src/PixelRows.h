#pragma once
// Row conversions between the four pixel formats and the two working forms: packed 8-bit ARGB and 16-bit Px16.
// Memory is read and written byte-wise (no alignment is assumed).
#include <cstdint>

#include <lx2d/PixelFormat.h>

#include "PixelTypes.h"

namespace lx2d::detail {

inline bool isDeep(PixelFormat f) { return f == PixelFormat48bppRGB || f == PixelFormat64bppARGB; }
inline bool hasAlpha(PixelFormat f) { return f == PixelFormat32bppARGB || f == PixelFormat64bppARGB; }

void loadRow8(PixelFormat format, const std::uint8_t* src, int n, std::uint32_t* out);
void loadRow16(PixelFormat format, const std::uint8_t* src, int n, Px16* out);
void storeRow8(PixelFormat format, std::uint8_t* dst, const std::uint32_t* in, int n);
void storeRow16(PixelFormat format, std::uint8_t* dst, const Px16* in, int n);

// Converts n pixels between any two formats, keeping 16-bit precision when both are 16-bit.
void convertRow(PixelFormat srcFormat, const std::uint8_t* src, PixelFormat dstFormat, std::uint8_t* dst, int n,
                Px16* scratch16, std::uint32_t* scratch8);

} // namespace lx2d::detail
