/*
 * Paints test clips in memory: colour bars with a moving square and a binary frame number, one
 * flat colour, or a grey ramp. sharedFrame asks paintedFrame, which builds pictures on demand and
 * hands out shared pointers to them. The flat and ramp kinds use one picture for all frames, while
 * the bars copy a bare background and repaint just the parts that move. The kept pictures are
 * changed without a lock, so calls for frames of one clip must not overlap.
 */
#include "lxhost/GeneratedClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "lxhost/OutOfMemory.h"

namespace lxhost {

namespace {
// Blue, green, red of the 75% bars, left to right.
const uint8_t kBars[7][3] = {
    {191, 191, 191}, {0, 191, 191}, {191, 191, 0}, {0, 191, 0}, {191, 0, 191}, {0, 0, 191}, {191, 0, 0},
};
constexpr uint8_t kBandGrey = 32;
} // namespace

GeneratedClip::GeneratedClip(Kind kind, int width, int height, int length, const uint8_t bgra[4])
    : m_Kind(kind), m_Width(width), m_Height(height), m_Length(length)
{
    // A null colour is accepted and leaves m_Colour untouched; otherwise four bytes are read.
    if (bgra)
        std::copy(bgra, bgra + 4, m_Colour);
}

std::wstring GeneratedClip::name() const
{
    switch (m_Kind) {
    case Kind::Bars: return L"bars";
    case Kind::Solid: return L"solid";
    case Kind::Ramp: return L"ramp";
    }
    return L"";
}

// At least 2 rows, so that the square covers an even and an odd row, and thus both fields, unless
// the picture's edge cuts it.
int GeneratedClip::squareSize() const { return std::max(2, m_Height / 8); }

// Centres the square in the band. At a height of 1080 the band starts at 720 and the square is 135
// high, so the top is 720 + (360 - 135) / 2 = 832. A square taller than the band starts at the
// band's top.
int GeneratedClip::squareTop() const
{
    const int bandTop = m_Height * 2 / 3;
    return bandTop + std::max(0, (m_Height - bandTop - squareSize()) / 2);
}

// Each frame is two time steps, one per field, so odd rows run one step ahead of even rows, as in
// interlaced video. At 1920x1080 the step is 20 and travel is 1786: frame 1 starts at 0 on even
// rows and 20 on odd ones, frame 2 at 40 and 60. Adding travel before the second remainder keeps
// the result from going negative for frames below 1.
int GeneratedClip::squareLeft(int frame, int field) const
{
    const int travel = std::max(1, m_Width - squareSize() + 1);
    const long long step = std::max(1, m_Width / 96);
    const long long t = 2LL * (frame - 1) + field;
    return static_cast<int>(((t * step) % travel + travel) % travel);
}

std::shared_ptr<const Picture> GeneratedClip::sharedFrame(int n)
{
    return makingOrOutOfMemory(
        [&] {
            const char* kind = m_Kind == Kind::Bars ? "bars" : m_Kind == Kind::Ramp ? "ramp" : "solid";
            return "the " + frameSizeText(m_Width, m_Height) + " frame of the " + kind + " clip";
        },
        [&] { return paintedFrame(n); });
}

std::shared_ptr<const Picture> GeneratedClip::paintedFrame(int n)
{
    if (m_Kind != Kind::Bars) {
        // These kinds do not depend on n: the first request paints the picture and later ones
        // share it.
        if (!m_Still) {
            auto still = std::make_shared<Picture>(m_Width, m_Height, m_Kind == Kind::Ramp);
            if (m_Kind == Kind::Ramp)
                paintRamp(*still);
            else
                paintSolid(*still);
            m_Still = std::move(still);
        }
        return m_Still;
    }
    if (!m_Bare) {
        auto bare = std::make_shared<Picture>(m_Width, m_Height, false);
        paintBarsAndBand(*bare);
        m_Bare = std::move(bare);
    }
    for (const BarsFrame& f : m_BarsFrames)
        if (f.frame == n)
            return f.picture;
    // A picture that only this clip holds any more is painted over; a few are kept, as the
    // host may hold the last frame while it asks for the next.
    for (BarsFrame& f : m_BarsFrames) {
        if (f.picture.use_count() == 1) {
            // f.frame still names the frame being painted over, which is how the old square is
            // found, so it may change only after the painting.
            paintMovingParts(*f.picture, f.frame, n);
            f.frame = n;
            return f.picture;
        }
    }
    auto picture = std::make_shared<Picture>(*m_Bare);
    // A fresh copy of the background has no square to erase, which the 0 says.
    paintMovingParts(*picture, 0, n);
    // With four pictures kept and all of them in use elsewhere, the new one is handed out without
    // being kept.
    if (m_BarsFrames.size() < 4)
        m_BarsFrames.push_back(BarsFrame{picture, n});
    return picture;
}

void GeneratedClip::paintSolid(Picture& p) const
{
    for (int y = 0; y < m_Height; ++y) {
        uint8_t* row = p.row8(y);
        for (int x = 0; x < m_Width; ++x)
            std::copy(m_Colour, m_Colour + 4, row + x * 4);
    }
}

void GeneratedClip::paintBarsAndBand(Picture& p) const
{
    const int bandTop = m_Height * 2 / 3;
    const size_t rowBytes = static_cast<size_t>(p.pitch());
    // Every row of the bars is the same, and so is every row of the band: paint one of
    // each and copy it.
    if (bandTop > 0) {
        uint8_t* row = p.row8(0);
        for (int x = 0; x < m_Width; ++x) {
            // Splits the width into seven nearly equal bars. At 1920 wide, x = 274 gives 1918 /
            // 1920 = 0 and x = 275 gives 1925 / 1920 = 1; the last column gives 6, so the index
            // stays within kBars.
            const int bar = static_cast<int>(static_cast<long long>(x) * 7 / m_Width);
            uint8_t* px = row + x * 4;
            px[0] = kBars[bar][0];
            px[1] = kBars[bar][1];
            px[2] = kBars[bar][2];
            px[3] = 255;
        }
        for (int y = 1; y < bandTop; ++y)
            std::memcpy(p.row8(y), row, rowBytes);
    }
    if (bandTop < m_Height) {
        uint8_t* row = p.row8(bandTop);
        for (int x = 0; x < m_Width; ++x) {
            uint8_t* px = row + x * 4;
            px[0] = px[1] = px[2] = kBandGrey;
            px[3] = 255;
        }
        for (int y = bandTop + 1; y < m_Height; ++y)
            std::memcpy(p.row8(y), row, rowBytes);
    }
}

// Turns a picture that shows the square of frame "shown", or none if that is 0, into the given
// frame. It needs m_Bare to be painted already, and leaves alpha at the 255 set there.
void GeneratedClip::paintMovingParts(Picture& p, int shown, int frame) const
{
    const int size = squareSize();
    const int top = squareTop();
    const int bottom = std::min(m_Height, top + size);
    // The old square goes back to the band under it; the cells are painted over whole.
    if (shown != 0) {
        for (int y = top; y < bottom; ++y) {
            const int left = squareLeft(shown, y % 2);
            const int width = std::min(m_Width, left + size) - left;
            std::memcpy(p.row8(y) + left * 4, m_Bare->row8(y) + left * 4, static_cast<size_t>(width) * 4u);
        }
    }
    for (int y = top; y < bottom; ++y) {
        // The field comes from the row's place in the picture, not in the square, so erasing and
        // painting agree on each row's position.
        const int left = squareLeft(frame, y % 2);
        uint8_t* row = p.row8(y);
        for (int x = left; x < std::min(m_Width, left + size); ++x)
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }

    const int bandTop = m_Height * 2 / 3;
    const int cell = std::max(1, m_Width / 64);
    const int cellHeight = std::max(1, m_Height / 36);
    // The number is left out where 16 cells do not fit across the picture or a cell is taller than
    // the band. At 1920x1080 a cell is 30 by 30 and the row of cells is 480 wide.
    if (16 * cell > m_Width || cellHeight > m_Height - bandTop)
        return;
    for (int y = m_Height - cellHeight; y < m_Height; ++y) {
        uint8_t* row = p.row8(y);
        for (int k = 0; k < 16; ++k) {
            // The highest of 16 bits is on the left, white for 1. Frame 5 lights cells 13 and 15;
            // frame 65536 shows as all black, since higher bits are dropped.
            const uint8_t v = ((frame >> (15 - k)) & 1) ? 255 : 0;
            for (int x = k * cell; x < (k + 1) * cell; ++x)
                row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = v;
        }
    }
}

void GeneratedClip::paintRamp(Picture& p) const
{
    // The greys are worked out once for all rows. Dividing by the width less one makes the last
    // column exactly 65535: a width of 5 gives 0, 16384, 32768, 49151 and 65535. A width of 1
    // would divide by zero, so it gets 0.
    std::vector<uint16_t> grey(static_cast<size_t>(m_Width));
    for (int x = 0; x < m_Width; ++x)
        grey[static_cast<size_t>(x)] = m_Width > 1 ? static_cast<uint16_t>(std::lround(x * 65535.0 / (m_Width - 1)))
                                                   : 0;
    for (int y = 0; y < m_Height; ++y) {
        uint16_t* row = p.row16(y);
        for (int x = 0; x < m_Width; ++x) {
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = grey[static_cast<size_t>(x)];
            row[x * 4 + 3] = 65535;
        }
    }
}

} // namespace lxhost
