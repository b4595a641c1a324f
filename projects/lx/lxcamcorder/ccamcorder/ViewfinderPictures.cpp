/*
 * Paints the REC panels and the two lamps in code and hands out bitmaps made from them. Each
 * getter keeps its painted pictures in a function-local static, so the painting happens on the
 * first call and later calls only make a bitmap. The pictures must outlive those bitmaps, which is
 * why they are static.
 */
#include "ViewfinderPictures.h"

#include <array>
#include <cstdint>

#include "lx2d/Bitmap.h"
#include "ui/BuiltinPictures.h"
#include "ui/PicturePainter.h"

namespace allplugins {

namespace {
constexpr int kPanelWidth = 200, kPanelHeight = 100;
constexpr int kLampSide = 100;

// The red of the panel's dot and letters, from barely lit to full.
constexpr std::uint32_t kUnlitRed = 0xFF3C0A0A, kFullRed = 0xFFFF2A1E;

PicturePainter paintRecPanel(int panel)
{
    // Panel 1 gives 0 and panel 12 gives 1. The cast is needed: integer division would give 0 for
    // every panel but the last.
    const double light = static_cast<double>(panel - 1) / (kRecPanelCount - 1);
    const std::uint32_t red = PicturePainter::mix(kUnlitRed, kFullRed, light);
    PicturePainter picture(kPanelWidth, kPanelHeight);
    picture.roundedPanel(0, 0, kPanelWidth, kPanelHeight, 16, 0xFF2A2A2A, 0xFF0A0A0A);
    // Inset by 6 on each side, which leaves the outer panel showing as a frame.
    picture.roundedPanel(6, 6, kPanelWidth - 12, kPanelHeight - 12, 12, 0xFF141414, 0xFF1E1E1E);
    // A round light and the letters beside it, centred together: 26 + 10 + the letters at scale 7.
    constexpr int scale = 7, dot = 26, gap = 10;
    const int letters = PicturePainter::textWidth(L"REC", scale);
    const int left = (kPanelWidth - (dot + gap + letters)) / 2;
    // A corner radius of half the side turns the square into a circle; its first colour is the red
    // moved a quarter of the way to white.
    picture.roundedPanel(left, (kPanelHeight - dot) / 2, dot, dot, dot / 2, PicturePainter::mix(red, 0xFFFFFFFF, 0.25),
                         red);
    picture.text(left + dot + gap, (kPanelHeight - 7 * scale) / 2, L"REC", scale, red);
    return picture;
}

PicturePainter paintLamp(std::uint32_t rim, std::uint32_t top, std::uint32_t bottom, std::uint32_t glint)
{
    PicturePainter picture(kLampSide, kLampSide);
    // Two concentric discs, 96 and 80 pixels across, leave a rim 8 wide; the glint is a small pill
    // near the upper left.
    picture.roundedPanel(2, 2, kLampSide - 4, kLampSide - 4, (kLampSide - 4) / 2, rim, rim);
    picture.roundedPanel(10, 10, kLampSide - 20, kLampSide - 20, (kLampSide - 20) / 2, top, bottom);
    picture.roundedPanel(28, 20, 22, 14, 7, glint, glint);
    return picture;
}
} // namespace

lx2d::Bitmap* recPanelBitmap(int panel)
{
    static std::array<PicturePainter, kRecPanelCount> panels = [] {
        return std::array<PicturePainter, kRecPanelCount>{paintRecPanel(1),  paintRecPanel(2),  paintRecPanel(3),
                                                          paintRecPanel(4),  paintRecPanel(5),  paintRecPanel(6),
                                                          paintRecPanel(7),  paintRecPanel(8),  paintRecPanel(9),
                                                          paintRecPanel(10), paintRecPanel(11), paintRecPanel(12)};
    }();
    // Without this test, panel 0 or 13 would index outside the array.
    if (panel < 1 || panel > kRecPanelCount)
        return nullptr;
    return builtinBitmap(panels[panel - 1]);
}

lx2d::Bitmap* darkLampBitmap()
{
    // Same shapes as the lit lamp with other colours, so switching between the two does not shift
    // the lamp.
    static PicturePainter picture = paintLamp(0xFF1A0606, 0xFF5A1010, 0xFF2C0606, 0xFF6A2020);
    return builtinBitmap(picture);
}

lx2d::Bitmap* litLampBitmap()
{
    static PicturePainter picture = paintLamp(0xFF3A0808, 0xFFFF4A3A, 0xFFC01010, 0xFFFFC0B0);
    return builtinBitmap(picture);
}

} // namespace allplugins
