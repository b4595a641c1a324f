#include "ChromaShift.h"

#include <algorithm>
#include <cstddef>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace allplugins {

namespace {

using Byte = unsigned char;

constexpr int kPixelBytes = 3;

#ifdef __SSE2__
// Sixteen pixels (48 bytes, three vectors) a step: each vector keeps its own luma bytes
// and takes the colour bytes of the vector `shift` pixels away. Done byte by byte, the
// shift is about a fifth of a 1080p frame's time through lxhost; in vectors it is a few
// tenths of that. A step loads all it reads before it stores, and the pixels it reads lie
// ahead of those already stored in the direction of travel, so every source pixel is read
// before it is overwritten, as one by one.
constexpr int kBlockPixels = 16;

struct ColourMasks {
    __m128i colour[3]; // per vector of a block: 0xFF on Cb and Cr bytes, 0 on Y'
};

ColourMasks makeColourMasks()
{
    ColourMasks masks;
    for (int v = 0; v < 3; ++v) {
        alignas(16) Byte bytes[16];
        for (int i = 0; i < 16; ++i)
            bytes[i] = (16 * v + i) % kPixelBytes == 0 ? 0x00 : 0xFF;
        masks.colour[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    }
    return masks;
}

const ColourMasks& colourMasks()
{
    static const ColourMasks masks = makeColourMasks();
    return masks;
}

// The block of pixels at `to` keeps its luma and takes the colour of the block at `from`.
inline void moveColourBlock(const Byte* from, Byte* to, const ColourMasks& m)
{
    __m128i colour[3], own[3];
    for (int v = 0; v < 3; ++v) {
        colour[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * v));
        own[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + 16 * v));
    }
    for (int v = 0; v < 3; ++v)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * v),
                         _mm_or_si128(_mm_and_si128(colour[v], m.colour[v]), _mm_andnot_si128(m.colour[v], own[v])));
}
#endif

inline void takeColour(Byte* row, int to, int from)
{
    row[to * kPixelBytes + 1] = row[from * kPixelBytes + 1];
    row[to * kPixelBytes + 2] = row[from * kPixelBytes + 2];
}

// Pixel x takes the colour of pixel x + d (d within -width .. width), held at the row's ends.
void shiftRow(Byte* row, int width, int d)
{
    int x = 0;
    if (d > 0) {
        // Left to right, reading ahead of the writes.
        const int moved = width - d; // pixels whose source lies on the row
#ifdef __SSE2__
        const ColourMasks& m = colourMasks();
        for (; x + kBlockPixels <= moved; x += kBlockPixels)
            moveColourBlock(row + (x + d) * kPixelBytes, row + x * kPixelBytes, m);
#endif
        for (; x < moved; ++x)
            takeColour(row, x, x + d);
        for (; x < width; ++x)
            takeColour(row, x, width - 1);
    } else if (d < 0) {
        // Right to left, reading behind the writes.
        x = width - 1;
#ifdef __SSE2__
        const ColourMasks& m = colourMasks();
        for (; x - kBlockPixels + 1 >= -d; x -= kBlockPixels) {
            const int first = x - kBlockPixels + 1;
            moveColourBlock(row + (first + d) * kPixelBytes, row + first * kPixelBytes, m);
        }
#endif
        for (; x >= -d; --x)
            takeColour(row, x, x + d);
        for (; x >= 0; --x)
            takeColour(row, x, 0);
    }
}

void removeRowColour(Byte* row, int width)
{
    for (int x = 0; x < width; ++x, row += kPixelBytes) {
        row[1] = 128;
        row[2] = 128;
    }
}

} // namespace

ChromaShiftEffect::ChromaShiftEffect(long long shift, bool removeColour) : m_Shift(shift), m_RemoveColour(removeColour)
{}

void ChromaShiftEffect::apply(EffectRegion& region)
{
    const int width = region.width, height = region.height;
    if (!region.destination || width <= 0 || height < 3 || (m_Shift == 0 && !m_RemoveColour))
        return;
    // Beyond a row's width every pixel takes an end pixel's colour: no need to go further.
    const int d = static_cast<int>(std::clamp<long long>(m_Shift, -width, width));
    const int first = std::max(region.y, 1);
    const int end = std::min(region.y + region.regionHeight, height - 1);
    for (int y = first; y < end; ++y) {
        Byte* row = region.destination + static_cast<ptrdiff_t>(y) * region.pitch;
        if (m_RemoveColour)
            removeRowColour(row, width);
        else
            shiftRow(row, width, d);
    }
}

} // namespace allplugins
