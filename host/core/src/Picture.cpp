/*
 * Stores a picture as rows of four-channel pixels, 8 or 16 bits per sample, and copies between the
 * two depths. A copy in bands starts with prepareCopy, which sets size and depth, followed by
 * copyRows for the rows; assign copies a whole picture of equal size. Samples are widened where
 * needed, never narrowed.
 */
#include "lxhost/Picture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace lxhost {

namespace {
// v -> v x 257 over a run of samples; written so that the compiler vectorises it.
void widen(const uint8_t* __restrict in, uint16_t* __restrict out, size_t count)
{
    // The factor 257 maps 0 to 0 and 255 to 65535, so the full range is kept and the product fits
    // 16 bits. __restrict requires that the two runs do not overlap.
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<uint16_t>(in[i] * 257u);
}
} // namespace

// The sizes are widened to size_t before multiplying, so a large picture does not overflow int.
// Samples start at 0.
Picture::Picture(int width, int height, bool sixteenBit)
    : m_Width(width), m_Height(height), m_SixteenBit(sixteenBit),
      m_Bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * (sixteenBit ? 8u : 4u), 0)
{}

// Copies no pixels: a reused buffer keeps old bytes until copyRows replaces them. The depth is at
// least the source's, so copyRows does not throw afterwards.
void Picture::prepareCopy(const Picture& source, bool sixteenBit)
{
    m_Width = source.m_Width;
    m_Height = source.m_Height;
    m_SixteenBit = sixteenBit || source.m_SixteenBit;
    m_Bytes.resize(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * (m_SixteenBit ? 8u : 4u));
}

// Rows past the bottom are cut off: at height 1080, 16 rows from row 1072 copy 8. firstRow must
// not be negative, and the source must have the same size.
void Picture::copyRows(const Picture& source, int firstRow, int rows)
{
    const int end = std::min(m_Height, firstRow + rows);
    if (source.m_SixteenBit == m_SixteenBit) {
        if (end > firstRow)
            std::memcpy(row8(firstRow), source.row8(firstRow),
                        static_cast<size_t>(end - firstRow) * static_cast<size_t>(pitch()));
        return;
    }
    if (source.m_SixteenBit)
        throw std::logic_error("Picture::copyRows: a 16-bit source into an 8-bit picture");
    for (int y = firstRow; y < end; ++y)
        widen(source.row8(y), row16(y), static_cast<size_t>(m_Width) * 4u);
}

void Picture::assign(const Picture& source)
{
    if (source.m_Width != m_Width || source.m_Height != m_Height)
        throw std::logic_error("Picture::assign: sizes differ");
    // The picture may become deeper here but never shallower. The buffer changes size, so row
    // pointers taken earlier must not be used again.
    if (source.m_SixteenBit && !m_SixteenBit) {
        // Reallocate at 16 bits rather than widening what is about to be overwritten.
        m_Bytes.assign(source.m_Bytes.begin(), source.m_Bytes.end());
        m_SixteenBit = true;
        return;
    }
    if (source.m_SixteenBit == m_SixteenBit) {
        std::memcpy(m_Bytes.data(), source.m_Bytes.data(), m_Bytes.size());
        return;
    }
    // 8-bit source into a 16-bit picture.
    widen(source.m_Bytes.data(), reinterpret_cast<uint16_t*>(m_Bytes.data()), source.m_Bytes.size());
}

// Gives 16-bit samples at either depth. x and y are not checked and must lie inside the picture.
void Picture::pixel16(int x, int y, uint16_t out[4]) const
{
    if (m_SixteenBit) {
        const uint16_t* p = row16(y) + x * 4;
        for (int c = 0; c < 4; ++c)
            out[c] = p[c];
    } else {
        const uint8_t* p = row8(y) + x * 4;
        for (int c = 0; c < 4; ++c)
            out[c] = to16(p[c]);
    }
}

} // namespace lxhost
