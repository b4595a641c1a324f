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

// The tint of one tile column or row: a table over the 256 sample values, and, when one
// reproduces the table exactly, a multiplier M with trunc(factor x v) == (v x M) >> 15 for
// every v, which lets the opaque tiles be tinted several pixels at once.
struct CheckerTint {
    std::array<unsigned char, 256> table;
    int multiplier = -1; // none found: the table is used
};

namespace {

using Byte = unsigned char;
using Tint = CheckerTint;

constexpr int kTintShift = 15;

Tint makeTint(double factor)
{
    Tint tint;
    for (int v = 0; v < 256; ++v)
        tint.table[static_cast<size_t>(v)] = static_cast<Byte>(static_cast<int>(factor * v));
    const int nearest = static_cast<int>(factor * (1 << kTintShift));
    for (int m = std::max(0, nearest - 2); m <= std::min(1 << kTintShift, nearest + 3); ++m) {
        bool exact = true;
        for (int v = 0; v < 256 && exact; ++v)
            exact = ((v * m) >> kTintShift) == tint.table[static_cast<size_t>(v)];
        if (exact) {
            tint.multiplier = m;
            break;
        }
    }
    return tint;
}

// The factors as the pattern defines them: 1 - (index / tiles) x weight, the quotient in
// single precision and the rest in double; the products are truncated.
Tint redTint(unsigned tileRow, unsigned tiles)
{
    const float quotient = static_cast<float>(tileRow) / static_cast<float>(tiles);
    return makeTint(1.0 - static_cast<double>(quotient) * 0.25);
}

Tint greenTint(unsigned tileColumn, unsigned tiles)
{
    const float quotient = static_cast<float>(tileColumn) / static_cast<float>(tiles);
    return makeTint(1.0 - static_cast<double>(quotient) / 6.0);
}

// An opaque tile's pixels: tinted red and green, alpha 255, blue kept.
void opaqueSpan(Byte* p, unsigned count, const Tint& red, const Tint& green)
{
    unsigned x = 0;
#ifdef __SSE2__
    if (red.multiplier >= 0 && green.multiplier >= 0) {
        // In 16-bit lanes a pixel is (green << 8 | blue), (alpha << 8 | red). Blue takes
        // the multiplier 1 << 15, which keeps it; alpha is set afterwards.
        const __m128i lowBytes = _mm_set1_epi16(0x00FF);
        const __m128i blueRed = _mm_set1_epi32(
            static_cast<int>((static_cast<unsigned>(red.multiplier) << 16) | (1u << kTintShift)));
        const __m128i greenAny = _mm_set1_epi32(green.multiplier);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; x + 4 <= count; x += 4, p += 16) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i high = _mm_srli_epi16(four, 8);      // green, alpha
            const __m128i low = _mm_and_si128(four, lowBytes); // blue, red
            // (2v x M) >> 16 == (v x M) >> 15
            const __m128i lowOut = _mm_mulhi_epu16(_mm_add_epi16(low, low), blueRed);
            const __m128i highOut = _mm_mulhi_epu16(_mm_add_epi16(high, high), greenAny);
            const __m128i pixels = _mm_or_si128(lowOut, _mm_slli_epi16(highOut, 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_or_si128(pixels, opaque));
        }
    }
#endif
    for (; x < count; ++x, p += 4) {
        p[1] = green.table[p[1]];
        p[2] = red.table[p[2]];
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

CheckerAlphaEffect::CheckerAlphaEffect(int width, int height, int tilesPerSide)
    : m_Width(width), m_Height(height), m_Tiles(tilesPerSide),
      m_TileWidth(tilesPerSide > 0 && width > 0 ? width / tilesPerSide : 0),
      m_TileHeight(tilesPerSide > 0 && height > 0 ? height / tilesPerSide : 0)
{
    if (!paints())
        return;
    const unsigned tiles = static_cast<unsigned>(m_Tiles);
    // Columns and rows past tiles x tile size are further, narrower tiles.
    const unsigned columns = static_cast<unsigned>((m_Width - 1) / m_TileWidth) + 1;
    const unsigned rows = static_cast<unsigned>((m_Height - 1) / m_TileHeight) + 1;
    m_Greens.reserve(columns);
    for (unsigned tx = 0; tx < columns; ++tx)
        m_Greens.push_back(greenTint(tx, tiles));
    m_Reds.reserve(rows);
    for (unsigned ty = 0; ty < rows; ++ty)
        m_Reds.push_back(redTint(ty, tiles));
}

CheckerAlphaEffect::~CheckerAlphaEffect() = default;

bool CheckerAlphaEffect::paints() const { return m_TileWidth > 0 && m_TileHeight > 0; }

bool CheckerAlphaEffect::fits(int width, int height, int tilesPerSide) const
{
    return width == m_Width && height == m_Height && tilesPerSide == m_Tiles;
}

void CheckerAlphaEffect::apply(EffectRegion& region)
{
    if (!paints() || !region.destination || region.width != m_Width || region.height != m_Height)
        return;
    const unsigned w = static_cast<unsigned>(m_Width);
    const unsigned tileWidth = static_cast<unsigned>(m_TileWidth);
    const unsigned tileHeight = static_cast<unsigned>(m_TileHeight);
    const unsigned left = static_cast<unsigned>(region.x);
    const unsigned right = static_cast<unsigned>(region.x + region.regionWidth);

    const unsigned firstColumn = left / tileWidth;
    const unsigned lastColumn = (right - 1) / tileWidth;
    const unsigned top = static_cast<unsigned>(region.y);
    const unsigned bottom = static_cast<unsigned>(region.y + region.regionHeight);
    for (unsigned y = top; y < bottom; ++y) {
        const unsigned ty = y / tileHeight;
        const Tint& red = m_Reds[ty];
        Byte* row = region.destination + static_cast<ptrdiff_t>(y) * region.pitch;
        for (unsigned tx = firstColumn; tx <= lastColumn; ++tx) {
            const unsigned first = std::max(tx * tileWidth, left);
            // The last column is narrower when the tiles do not divide the width.
            const unsigned end = std::min({tx * tileWidth + tileWidth, w, right});
            Byte* p = row + static_cast<size_t>(first) * 4;
            if ((tx + ty) % 2 == 0)
                opaqueSpan(p, end - first, red, m_Greens[tx]);
            else
                transparentSpan(p, end - first);
        }
    }
}

} // namespace allplugins
