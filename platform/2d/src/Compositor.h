#pragma once
// Blends rows of straight-alpha source pixels onto a bitmap row in its own format, with exact integer
// arithmetic. Coverage (0..255 per pixel, null for full) scales the source. A pixel with zero coverage or a fully
// transparent source is never written, so it stays bit-identical.
#include <cstdint>

#include <lx2d/GraphicsModes.h>
#include <lx2d/PixelFormat.h>

#include "PixelTypes.h"

namespace lx2d::detail {

// Destination 24bppRGB or 32bppARGB, source packed 8-bit ARGB.
void compositeRow8(PixelFormat dstFormat, std::uint8_t* dst, const std::uint32_t* src, const std::uint8_t* coverage,
                   int n, CompositingMode mode);

// Destination 48bppRGB or 64bppARGB, source 16-bit.
void compositeRow16(PixelFormat dstFormat, std::uint8_t* dst, const Px16* src, const std::uint8_t* coverage, int n,
                    CompositingMode mode);

} // namespace lx2d::detail
