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
//
// Every picture is painted once: solid and ramp frames are all one shared picture; the
// bars and band are painted once, and a frame is a picture no one else holds any more
// with only its square and its number cells painted over.
#include "lxhost/FrameProvider.h"

#include <cstdint>
#include <memory>
#include <vector>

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
    Picture frame(int n) override { return *sharedFrame(n); }
    std::shared_ptr<const Picture> sharedFrame(int n) override;
    // Remade from the painted picture at almost no cost: not worth keeping.
    size_t framesWorthCaching() const override { return 0; }

    // Geometry of the bars' moving square, for anyone who wants to find it.
    int squareSize() const;
    int squareTop() const;
    int squareLeft(int frame, int field) const;

private:
    // A picture of the bars showing one frame.
    struct BarsFrame {
        std::shared_ptr<Picture> picture;
        int frame = 0;
    };
    std::shared_ptr<const Picture> paintedFrame(int n);
    void paintBarsAndBand(Picture& p) const;
    // Paints frame n's square and number cells over a picture that shows `shown` (0 for
    // the bare bars and band), putting back what the old ones covered first.
    void paintMovingParts(Picture& p, int shown, int n) const;
    void paintSolid(Picture& p) const;
    void paintRamp(Picture& p) const;

    Kind m_Kind;
    int m_Width;
    int m_Height;
    int m_Length;
    uint8_t m_Colour[4] = {0, 0, 0, 255};
    std::shared_ptr<const Picture> m_Still; // solid and ramp: every frame
    std::shared_ptr<const Picture> m_Bare;  // bars and band without square or cells
    std::vector<BarsFrame> m_BarsFrames;
};

} // namespace lxhost
