#pragma once
// Clips the host makes itself.
//
// "bars": 75% colour bars (white, yellow, cyan, green, magenta, red, blue) over the top
// two thirds; below them a dark grey band (32) in which a white square moves to the right
// by width/96 pixels a field. The clip is interlaced, top field first: even rows show the
// square where the first field of the frame has it, odd rows where the second field has
// it, so field and time effects have motion to work on. At the bottom left, sixteen cells
// (width/64 wide, height/36 high; drawn when they fit) give the frame number in binary,
// most significant bit first, white for 1 and black for 0. 8-bit, opaque.
//
// "solid": one colour (and alpha) everywhere, 8-bit. Progressive.
// "ramp": a horizontal grey ramp at 16 bits, 0 at the left column to 65535 at the right
// one (round(x * 65535 / (width - 1))), opaque. Progressive.
#include "lxhost/FrameProvider.h"

#include <cstdint>

namespace lxhost {

class GeneratedClip : public FrameProvider {
public:
    enum class Kind { Bars, Solid, Ramp };
    GeneratedClip(Kind kind, int width, int height, int length, const uint8_t bgra[4] = nullptr);

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int length() const override { return m_Length; }
    std::wstring name() const override;
    bool progressive() const override { return m_Kind != Kind::Bars; }
    Picture frame(int n) override;

    // Geometry of the bars' moving square, for anyone who wants to find it.
    int squareSize() const;
    int squareTop() const;
    int squareLeft(int frame, int field) const;

private:
    void paintBars(Picture& p, int frame) const;
    void paintRamp(Picture& p) const;

    Kind m_Kind;
    int m_Width;
    int m_Height;
    int m_Length;
    uint8_t m_Colour[4] = {0, 0, 0, 255};
};

} // namespace lxhost
