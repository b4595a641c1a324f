#include "SwitchPictures.h"

#include <cstdint>

#include "lx2d/Graphics.h"

namespace allplugins::worldclock {

namespace {
using lx2d::Color;

constexpr std::uint32_t kBezel = 0xFF1C1F23u;
constexpr std::uint32_t kLit = 0xFF4CD46Au;
constexpr std::uint32_t kUnlit = 0xFF3A3F46u;

// Paints with the 2-D layer straight into the picture's pixels (the same 32-bit ARGB layout).
template <class Paint>
PicturePainter painted(int width, int height, Paint paint)
{
    PicturePainter picture(width, height, 0xFF000000u);
    lx2d::Bitmap bitmap(width, height, 4 * width, lx2d::PixelFormat32bppARGB,
                        reinterpret_cast<std::uint8_t*>(picture.pixels().data()));
    lx2d::Graphics g(&bitmap);
    g.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);
    paint(g);
    return picture;
}

// A key in a dark bezel, lit when on, carrying a line that runs smooth (sweep) or in steps (tick).
PicturePainter sweepSwitch(bool on)
{
    return painted(60, 18, [on](lx2d::Graphics& g) {
        const lx2d::SolidBrush bezel{Color(kBezel)}, face{Color(on ? kLit : kUnlit)};
        g.FillRectangle(&bezel, 0, 0, 60, 18);
        g.FillRectangle(&face, 2, 2, 56, 14);
        const lx2d::Pen ink(Color(on ? 0xFF06200Du : 0xFF8A9099u), 2.0f);
        if (on) {
            g.DrawLine(&ink, 8.0f, 9.0f, 52.0f, 9.0f);
            return;
        }
        for (int step = 0; step < 5; ++step)
            g.DrawLine(&ink, 8.0f + step * 9.5f, 9.0f, 12.0f + step * 9.5f, 9.0f);
    });
}

// A small clock: a dark face with light hands for the dark variant, a light face with dark hands for the light.
PicturePainter faceSwitch(bool dark)
{
    return painted(60, 60, [dark](lx2d::Graphics& g) {
        const std::uint32_t face = dark ? 0xFF101010u : 0xFFEDEDEDu;
        const std::uint32_t ink = dark ? 0xFFEDEDEDu : 0xFF101010u;
        const lx2d::SolidBrush rim{Color(0xFF8A8A8Au)}, disc{Color(face)};
        g.FillEllipse(&rim, 4.0f, 4.0f, 52.0f, 52.0f);
        g.FillEllipse(&disc, 7.0f, 7.0f, 46.0f, 46.0f);
        const lx2d::Pen hour(Color(ink), 3.0f), minute(Color(ink), 2.0f);
        g.DrawLine(&hour, 30.0f, 30.0f, 41.0f, 30.0f);
        g.DrawLine(&minute, 30.0f, 30.0f, 30.0f, 13.0f);
    });
}

// A round lamp, bright green when on.
PicturePainter cityLamp(bool on)
{
    return painted(20, 20, [on](lx2d::Graphics& g) {
        const lx2d::SolidBrush bezel{Color(kBezel)}, lamp{Color(on ? 0xFF3CE05Au : 0xFF1E4A28u)};
        g.FillEllipse(&bezel, 1.0f, 1.0f, 18.0f, 18.0f);
        g.FillEllipse(&lamp, 3.5f, 3.5f, 13.0f, 13.0f);
        if (on) {
            const lx2d::SolidBrush shine{Color(0xC0FFFFFFu)};
            g.FillEllipse(&shine, 6.5f, 5.5f, 4.0f, 3.0f);
        }
    });
}
} // namespace

std::vector<SwitchPicture> paintSwitchPictures()
{
    std::vector<SwitchPicture> pictures;
    pictures.push_back({"TickSweep_On.bmp", sweepSwitch(true)});
    pictures.push_back({"TickSweep_Off.bmp", sweepSwitch(false)});
    pictures.push_back({"ClockBWTog_On.bmp", faceSwitch(true)});
    pictures.push_back({"ClockBWTog_Off.bmp", faceSwitch(false)});
    pictures.push_back({"BR_green_On.bmp", cityLamp(true)});
    pictures.push_back({"BR_green_Off.bmp", cityLamp(false)});
    return pictures;
}

} // namespace allplugins::worldclock
