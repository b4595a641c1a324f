#pragma once
// A frame as the host keeps it: blue, green, red, alpha, straight alpha, top row first,
// at 8 or 16 bits a sample (16-bit samples in the machine's byte order). 8-bit content
// is kept at 8 bits until something needs more; 8-bit v stands for 16-bit v x 257.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lxos/FrameMemory.h"

namespace lxhost {

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, bool sixteenBit);

    int width() const noexcept { return m_Width; }
    int height() const noexcept { return m_Height; }
    bool isSixteenBit() const noexcept { return m_SixteenBit; }
    int bytesPerPixel() const noexcept { return m_SixteenBit ? 8 : 4; }
    int pitch() const noexcept { return m_Width * bytesPerPixel(); }
    bool empty() const noexcept { return m_Width == 0 || m_Height == 0; }

    uint8_t* row8(int y) { return m_Bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch()); }
    const uint8_t* row8(int y) const { return m_Bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch()); }
    uint16_t* row16(int y) { return reinterpret_cast<uint16_t*>(row8(y)); }
    const uint16_t* row16(int y) const { return reinterpret_cast<const uint16_t*>(row8(y)); }
    uint8_t* bytes() { return m_Bytes.data(); }
    const uint8_t* bytes() const { return m_Bytes.data(); }
    size_t byteCount() const { return m_Bytes.size(); }

    // Becomes a copy of another picture in two steps, so that the rows can be copied in
    // parallel bands: prepareCopy takes its size and the depth (16 bits when asked, or
    // when the source has them), reusing this picture's memory where it can; copyRows then
    // copies rows, widening 8-bit samples (v x 257) into a 16-bit picture.
    void prepareCopy(const Picture& source, bool sixteenBit);
    void copyRows(const Picture& source, int firstRow, int rows);
    // Copies another picture of the same size in, at this picture's depth when that loses
    // nothing, else widening this one first.
    void assign(const Picture& source);

    // One pixel as 16-bit samples (b, g, r, a), whatever the depth.
    void pixel16(int x, int y, uint16_t out[4]) const;

    // 16-bit to 8-bit with rounding: the nearest v for v x 257.
    static uint8_t to8(uint16_t v) { return static_cast<uint8_t>((v + 128u) / 257u); }
    static uint16_t to16(uint8_t v) { return static_cast<uint16_t>(v * 257u); }

private:
    int m_Width = 0;
    int m_Height = 0;
    bool m_SixteenBit = false;
    lxos::FrameBytes m_Bytes;
};

} // namespace lxhost
