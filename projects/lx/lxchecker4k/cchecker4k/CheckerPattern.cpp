#include "CheckerPattern.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace allplugins {

namespace {

using Byte = unsigned char;
using Table = std::array<Byte, 256>;

// The tint of one tile column or row as a table over the 256 sample values. The factor is
// 1 - (index / tiles) x weight, the quotient in single precision and the rest in double,
// and the product is truncated, exactly as the pattern is defined; a table per tile
// keeps the float work out of the pixel loop.
Table redTable(unsigned tileRow, unsigned tiles)
{
    const float quotient = static_cast<float>(tileRow) / static_cast<float>(tiles);
    const double factor = 1.0 - static_cast<double>(quotient) * 0.25;
    Table table;
    for (int v = 0; v < 256; ++v)
        table[static_cast<size_t>(v)] = static_cast<Byte>(static_cast<int>(factor * v));
    return table;
}

Table greenTable(unsigned tileColumn, unsigned tiles)
{
    const float quotient = static_cast<float>(tileColumn) / static_cast<float>(tiles);
    const double factor = 1.0 - static_cast<double>(quotient) / 6.0;
    Table table;
    for (int v = 0; v < 256; ++v)
        table[static_cast<size_t>(v)] = static_cast<Byte>(static_cast<int>(factor * v));
    return table;
}

// An opaque tile's pixels: tinted red and green, alpha 255, blue kept.
void opaqueSpan(Byte* p, unsigned count, const Table& red, const Table& green)
{
    for (unsigned x = 0; x < count; ++x, p += 4) {
        p[1] = green[p[1]];
        p[2] = red[p[2]];
        p[3] = 255;
    }
}

// A transparent tile's pixels: alpha 0, colour kept.
void transparentSpan(Byte* p, unsigned count)
{
    unsigned x = 0;
#ifdef __SSE2__
    const __m128i keepColour = _mm_set1_epi32(0x00FFFFFF);
    for (; x + 4 <= count; x += 4, p += 16) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_and_si128(four, keepColour));
    }
#endif
    for (; x < count; ++x, p += 4)
        p[3] = 0;
}

} // namespace

bool paintCheckerAlpha(unsigned char* pixels, int width, int height, int pitch, int tilesPerSide)
{
    if (!pixels || width <= 0 || height <= 0 || tilesPerSide <= 0)
        return false;
    const unsigned w = static_cast<unsigned>(width);
    const unsigned h = static_cast<unsigned>(height);
    const unsigned tiles = static_cast<unsigned>(tilesPerSide);
    const unsigned tileWidth = w / tiles;
    const unsigned tileHeight = h / tiles;
    // The pattern has no tiles of zero pixels: such a picture keeps the input.
    if (tileWidth == 0 || tileHeight == 0)
        return false;

    const unsigned tileColumns = (w - 1) / tileWidth + 1;
    std::vector<Table> greens(tileColumns);
    for (unsigned tx = 0; tx < tileColumns; ++tx)
        greens[tx] = greenTable(tx, tiles);

    Table red{};
    unsigned redRow = ~0u;
    for (unsigned y = 0; y < h; ++y) {
        const unsigned ty = y / tileHeight;
        if (ty != redRow) {
            red = redTable(ty, tiles);
            redRow = ty;
        }
        Byte* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        for (unsigned tx = 0; tx < tileColumns; ++tx) {
            const unsigned first = tx * tileWidth;
            const unsigned count = std::min(tileWidth, w - first);
            Byte* p = row + static_cast<size_t>(first) * 4;
            if ((tx + ty) % 2 == 0)
                opaqueSpan(p, count, red, greens[tx]);
            else
                transparentSpan(p, count);
        }
    }
    return true;
}

} // namespace allplugins
