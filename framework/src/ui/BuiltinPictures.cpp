#include "ui/BuiltinPictures.h"

#include <cstdint>

#include "lx2d/Bitmap.h"
#include "ui/PicturePainter.h"

namespace allplugins {

namespace {
// Colours of the page frame: a deep blue with a lighter rim on the inner side.
constexpr std::uint32_t kFrameDark = 0xFF0B2260u;
constexpr std::uint32_t kFrameMid = 0xFF1A4396u;
constexpr std::uint32_t kFrameLight = 0xFF5C8DE8u;
constexpr std::uint32_t kPageBlack = 0xFF000000u;
constexpr std::uint32_t kLogoTop = 0xFF253247u;
constexpr std::uint32_t kLogoBottom = 0xFF0E1520u;
constexpr std::uint32_t kLogoText = 0xFFE8EEF8u;
constexpr std::uint32_t kLogoAccent = 0xFF3D7BE0u;

PicturePainter paintLogo(int width, int height, int scale)
{
    PicturePainter picture(width, height, 0x00000000u);
    picture.roundedPanel(0, 0, width, height, height / 6, kLogoTop, kLogoBottom);
    const std::wstring name = L"LUMIVEX";
    const int textWidth = PicturePainter::textWidth(name, scale);
    const int textHeight = 7 * scale;
    const int left = (width - textWidth) / 2;
    const int top = (height - textHeight - 2 * scale) / 2;
    picture.text(left, top, name, scale, kLogoText);
    picture.fillRect(left, top + textHeight + scale, textWidth, scale, kLogoAccent);
    return picture;
}

// The title piece: a tab whose lower edge slopes up at the right to meet the thin top edge.
PicturePainter paintTitlePiece()
{
    PicturePainter picture(140, 30, kPageBlack);
    for (int x = 0; x < 140; ++x) {
        int depth = 30;
        if (x >= 110)
            depth = 30 - (x - 110) * 20 / 30; // down to 10 rows, the top edge's height
        picture.verticalGradient(x, 0, 1, depth, kFrameMid, kFrameDark);
        picture.set(x, depth - 1, kFrameLight);
    }
    picture.fillRect(0, 0, 140, 1, kFrameLight);
    return picture;
}

// A horizontal edge with its light rim on the side that faces the page.
PicturePainter paintHorizontalEdge(int width, bool rimAtBottom)
{
    PicturePainter picture(width, 10, kFrameDark);
    picture.verticalGradient(0, 0, width, 10, rimAtBottom ? kFrameDark : kFrameMid,
                             rimAtBottom ? kFrameMid : kFrameDark);
    picture.fillRect(0, rimAtBottom ? 9 : 0, width, 1, kFrameLight);
    return picture;
}

// A vertical edge with its light rim on the side that faces the page.
PicturePainter paintVerticalEdge(int width, bool rimAtRight)
{
    PicturePainter picture(width, 120, kFrameDark);
    picture.horizontalGradient(0, 0, width, 120, rimAtRight ? kFrameDark : kFrameMid,
                               rimAtRight ? kFrameMid : kFrameDark);
    picture.fillRect(rimAtRight ? width - 1 : 0, 0, 1, 120, kFrameLight);
    return picture;
}
} // namespace

lx2d::Bitmap* builtinBitmap(PicturePainter& picture)
{
    return new lx2d::Bitmap(picture.width(), picture.height(), 4 * picture.width(), lx2d::PixelFormat32bppARGB,
                            reinterpret_cast<std::uint8_t*>(picture.pixels().data()));
}

lx2d::Bitmap* logoBitmap()
{
    static PicturePainter picture = paintLogo(90, 30, 2);
    return builtinBitmap(picture);
}

lx2d::Bitmap* pageLogoBitmap()
{
    static PicturePainter picture = paintLogo(142, 41, 3);
    return builtinBitmap(picture);
}

lx2d::Bitmap* border1Bitmap()
{
    static PicturePainter picture = paintTitlePiece();
    return builtinBitmap(picture);
}

lx2d::Bitmap* border2Bitmap()
{
    static PicturePainter picture = paintVerticalEdge(20, true);
    return builtinBitmap(picture);
}

lx2d::Bitmap* border3Bitmap()
{
    static PicturePainter picture = paintHorizontalEdge(770, false);
    return builtinBitmap(picture);
}

lx2d::Bitmap* border4Bitmap()
{
    static PicturePainter picture = paintVerticalEdge(10, false);
    return builtinBitmap(picture);
}

lx2d::Bitmap* border5Bitmap()
{
    static PicturePainter picture = paintHorizontalEdge(630, true);
    return builtinBitmap(picture);
}

} // namespace allplugins
