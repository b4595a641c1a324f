#include "MetaDataPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "ui/BuiltinPictures.h"
#include "ui/PicturePainter.h"

namespace allplugins {

namespace {
constexpr std::array<std::uint32_t, kLampPictures> kLampColours = {
    0xFFFF0008u, // red
    0xFF00E942u, // green
    0xFF0000FFu, // blue
    0xFFFEFF00u, // yellow
    0xFF00FFE5u, // cyan
    0xFFFF00C7u, // magenta
    0xFFFF720Fu, // orange
};

// The share of pixel (x, y) inside the circle, from 8 x 8 samples: the edge is smooth and the inside fully opaque.
double coverage(int x, int y, double centreX, double centreY, double radius)
{
    constexpr int kSamples = 8;
    // The samples span [x + 1/16, x + 15/16] across and down. A pixel whose samples all lie well inside the circle
    // (or all well outside it) has share 1 (or 0) without sampling; the margin is far above the rounding of the
    // sums, so only pixels at the edge are sampled, and each gets the share it got. The lamp and logo pictures are
    // painted as a plug-in starts, where sampling every pixel of their discs costs ten times as long.
    constexpr double kFirst = 0.5 / kSamples, kLast = 1.0 - kFirst, kMargin = 1e-6;
    auto nearest = [](double lo, double hi, double centre) {
        return centre < lo ? lo - centre : centre > hi ? centre - hi : 0.0;
    };
    auto farthest = [](double lo, double hi, double centre) { return std::max(centre - lo, hi - centre); };
    const double left = x + kFirst, right = x + kLast, top = y + kFirst, bottom = y + kLast;
    const double nearX = nearest(left, right, centreX), nearY = nearest(top, bottom, centreY);
    const double farX = farthest(left, right, centreX), farY = farthest(top, bottom, centreY);
    const double r2 = radius * radius;
    if (nearX * nearX + nearY * nearY > r2 + kMargin * (r2 + 1.0))
        return 0.0;
    if (farX * farX + farY * farY < r2 - kMargin * (r2 + 1.0))
        return 1.0;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const double dx = x + (sx + 0.5) / kSamples - centreX;
            const double dy = y + (sy + 0.5) / kSamples - centreY;
            inside += dx * dx + dy * dy <= radius * radius ? 1 : 0;
        }
    return static_cast<double>(inside) / (kSamples * kSamples);
}

// A disc in one colour, its alpha the pixel's coverage; pixels outside it keep what they hold.
void paintDisc(PicturePainter& picture, double centreX, double centreY, double radius, std::uint32_t rgb)
{
    const int left = std::max(0, static_cast<int>(std::floor(centreX - radius)));
    const int right = std::min(picture.width() - 1, static_cast<int>(std::ceil(centreX + radius)));
    const int top = std::max(0, static_cast<int>(std::floor(centreY - radius)));
    const int bottom = std::min(picture.height() - 1, static_cast<int>(std::ceil(centreY + radius)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const double share = coverage(x, y, centreX, centreY, radius);
            if (share <= 0.0)
                continue;
            const std::uint32_t under = picture.at(x, y);
            const std::uint32_t colour = (rgb & 0x00FFFFFFu) | 0xFF000000u;
            if ((under >> 24) == 0)
                picture.set(x, y, (static_cast<std::uint32_t>(std::lround(share * 255.0)) << 24) | (rgb & 0x00FFFFFFu));
            else
                picture.set(x, y, PicturePainter::mix(under, colour, share));
        }
}

PicturePainter paintLamp(std::uint32_t colour)
{
    PicturePainter picture(kLampPictureSide, kLampPictureSide, 0x00000000u);
    // Columns 3 to 87 and rows 1 to 85: 85 pixels across.
    paintDisc(picture, 3.0 + 85.0 / 2.0, 1.0 + 85.0 / 2.0, 85.0 / 2.0, colour);
    return picture;
}

// A dark round badge with a light ring, the letters LX and a small row of three lamps under them.
PicturePainter paintLogo()
{
    PicturePainter picture(kLogoWidth, kLogoHeight, 0x00000000u);
    const double cx = kLogoWidth / 2.0, cy = kLogoHeight / 2.0;
    paintDisc(picture, cx, cy, 74.0, 0xFFD8E2F0u);
    paintDisc(picture, cx, cy, 68.0, 0xFF1B2433u);
    paintDisc(picture, cx, cy, 60.0, 0xFF26324Au);
    constexpr int kScale = 6;
    const int textWidth = PicturePainter::textWidth(L"LX", kScale);
    picture.text((kLogoWidth - textWidth) / 2, static_cast<int>(cy) - 7 * kScale + 4, L"LX", kScale, 0xFFE8EEF8u);
    for (int i = 0; i < 3; ++i)
        paintDisc(picture, cx + (i - 1) * 22.0, cy + 30.0, 7.0, kLampColours[static_cast<size_t>(i)]);
    return picture;
}
} // namespace

lx2d::Bitmap* lampBitmap(int number)
{
    static std::array<PicturePainter, kLampPictures> pictures = {
        paintLamp(kLampColours[0]), paintLamp(kLampColours[1]), paintLamp(kLampColours[2]), paintLamp(kLampColours[3]),
        paintLamp(kLampColours[4]), paintLamp(kLampColours[5]), paintLamp(kLampColours[6])};
    if (number < 1 || number > kLampPictures)
        return nullptr;
    return builtinBitmap(pictures[static_cast<size_t>(number - 1)]);
}

lx2d::Bitmap* overlayLogoBitmap()
{
    static PicturePainter picture = paintLogo();
    return builtinBitmap(picture);
}

} // namespace allplugins
