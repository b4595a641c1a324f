/*
 * Classifies a 5x5 colour matrix once, in the constructor, and then applies it to rows of 8-bit or
 * 16-bit pixels or to one float colour. The class decides the path in each apply method: identity
 * returns at once, a matrix that only scales alpha leaves the colour samples alone, and a general
 * one computes all four sums. A table is filled only for the class that uses it, so the class must
 * be checked before a table is read.
 */
#include "ColorMatrixApplier.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lx2d::detail {

namespace {

inline unsigned quantize(float v, float maxValue)
{
    // The clamp keeps the cast within range, and adding 0.5 rounds to nearest: 0.5 with a maximum
    // of 255 gives 128.
    v = std::clamp(v, 0.0f, 1.0f);
    return unsigned(v * maxValue + 0.5f);
}

} // namespace

ColorMatrixApplier::ColorMatrixApplier(const ColorMatrix* matrix)
{
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            m_[i][j] = matrix ? matrix->m[i][j] : (i == j ? 1.0f : 0.0f);

    bool identityExceptAlpha = true;
    // The fifth column is not tested, since no output reads it. The offsets in row 4 are, so a
    // matrix that shifts alpha becomes General.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) {
            if (i == 3 && j == 3)
                continue;
            if (m_[i][j] != (i == j ? 1.0f : 0.0f))
                identityExceptAlpha = false;
        }
    if (identityExceptAlpha && m_[3][3] == 1.0f) {
        kind_ = Kind::Identity;
    } else if (identityExceptAlpha) {
        kind_ = Kind::AlphaScale;
        // A negative scale makes every alpha 0. A scale of 0.5 maps 255 to floor(128.0) = 128, and
        // one above 1 saturates at 255.
        const double scale = std::clamp(double(m_[3][3]), 0.0, 1e9);
        for (int a = 0; a < 256; ++a)
            alphaTable_[a] = std::uint8_t(std::min(255.0, std::floor(a * scale + 0.5)));
    } else {
        kind_ = Kind::General;
        // With the products stored per 8-bit value, each output of a pixel costs four table reads
        // and four additions.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int v = 0; v < 256; ++v)
                    table_[i][j][v] = m_[i][j] * (float(v) / 255.0f);
    }
}

void ColorMatrixApplier::apply8(std::uint32_t* row, int n) const
{
    if (kind_ == Kind::Identity)
        return;
    if (kind_ == Kind::AlphaScale) {
        // Runs of opaque pixels (the usual case for video) all take the table's value for 255.
        const std::uint32_t opaqueAlpha = std::uint32_t(alphaTable_[255]) << 24;
        int i = 0;
#if defined(__SSE2__)
        const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
        const __m128i colourMask = _mm_set1_epi32(0x00FFFFFF);
        const __m128i scaled = _mm_set1_epi32(int(opaqueAlpha));
        for (; i + 4 <= n; i += 4) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            // The vector loop stops at the first block with a pixel that is not opaque; the loop
            // below carries on from the same i.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, alphaMask), alphaMask)) != 0xFFFF)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_or_si128(_mm_and_si128(v, colourMask), scaled));
        }
#endif
        while (i < n) {
            // The AND of four pixels reaches 0xFF000000 only when all eight alpha bits are set in
            // each of them.
            if (i + 4 <= n && (row[i] & row[i + 1] & row[i + 2] & row[i + 3]) >= 0xFF000000u) {
                for (int k = 0; k < 4; ++k)
                    row[i + k] = (row[i + k] & 0x00FFFFFFu) | opaqueAlpha;
                i += 4;
                continue;
            }
            const std::uint32_t c = row[i];
            row[i] = (c & 0x00FFFFFFu) | (std::uint32_t(alphaTable_[c >> 24]) << 24);
            ++i;
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const std::uint32_t c = row[i];
        const unsigned in[4] = {(c >> 16) & 0xFFu, (c >> 8) & 0xFFu, c & 0xFFu, c >> 24};
        unsigned out[4];
        for (int j = 0; j < 4; ++j) {
            const float v = table_[0][j][in[0]] + table_[1][j][in[1]] + table_[2][j][in[2]] + table_[3][j][in[3]] +
                            m_[4][j];
            out[j] = quantize(v, 255.0f);
        }
        row[i] = packArgb(out[3], out[0], out[1], out[2]);
    }
}

void ColorMatrixApplier::apply16(Px16* row, int n) const
{
    if (kind_ == Kind::Identity)
        return;
    if (kind_ == Kind::AlphaScale) {
        // Only alpha changes; the colour samples stay exactly as they are.
        const double scale = std::clamp(double(m_[3][3]), 0.0, 1e9);
        const std::uint16_t opaque = std::uint16_t(std::min(65535.0, std::floor(65535.0 * scale + 0.5)));
        for (int i = 0; i < n; ++i)
            row[i].a = row[i].a == 65535 ? opaque
                                         : std::uint16_t(std::min(65535.0, std::floor(row[i].a * scale + 0.5)));
        return;
    }
    for (int i = 0; i < n; ++i) {
        float c[4] = {row[i].r / 65535.0f, row[i].g / 65535.0f, row[i].b / 65535.0f, row[i].a / 65535.0f};
        applyFloat(c);
        // Px16 is filled in the order blue, green, red, alpha, while the float array starts with
        // red.
        row[i] = Px16{std::uint16_t(quantize(c[2], 65535.0f)), std::uint16_t(quantize(c[1], 65535.0f)),
                      std::uint16_t(quantize(c[0], 65535.0f)), std::uint16_t(quantize(c[3], 65535.0f))};
    }
}

void ColorMatrixApplier::applyFloat(float rgba[4]) const
{
    if (kind_ == Kind::Identity)
        return;
    if (kind_ == Kind::AlphaScale) {
        rgba[3] = std::clamp(rgba[3] * m_[3][3], 0.0f, 1.0f);
        return;
    }
    // The sums go to a separate array because each output needs all four inputs unchanged.
    float out[4];
    for (int j = 0; j < 4; ++j) {
        float v = m_[4][j];
        for (int i = 0; i < 4; ++i)
            v += rgba[i] * m_[i][j];
        out[j] = std::clamp(v, 0.0f, 1.0f);
    }
    for (int j = 0; j < 4; ++j)
        rgba[j] = out[j];
}

} // namespace lx2d::detail
