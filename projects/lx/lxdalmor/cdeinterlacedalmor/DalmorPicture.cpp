#include "DalmorPicture.h"

#include <cstdint>

#include "ui/BuiltinPictures.h"
#include "ui/PicturePainter.h"

namespace allplugins {

namespace {

constexpr int kWidth = 377;
constexpr int kHeight = 100;
constexpr std::uint32_t kTop = 0xFF1B2433u;
constexpr std::uint32_t kBottom = 0xFF0A0E15u;
constexpr std::uint32_t kStroke = 0xFFF2F4F8u;
constexpr std::uint32_t kArrow = 0xFF3D7BE0u;
constexpr int kStrokeWidth = 26;
constexpr int kComb = 10; // how far the second field lags the first

// Where the stroke starts on a row of a panel starting at left.
int strokeStart(int left, int y) { return left + 30 + (y - 12) * 3 / 4; }

PicturePainter paintDalmor()
{
    PicturePainter picture(kWidth, kHeight, kBottom);
    picture.roundedPanel(0, 0, kWidth, kHeight, 10, kTop, kBottom);
    for (int y = 12; y < kHeight - 12; ++y) {
        // Left: an interlaced stroke in motion, every second line lagging behind.
        const int combed = strokeStart(8, y) + (y % 2 == 1 ? kComb : 0);
        picture.fillRect(combed, y, kStrokeWidth, 1, kStroke);
        // Right: the two lines of each pair averaged, solid where both lines have the
        // stroke and half-toned where only one has it.
        const int smooth = strokeStart(218, y);
        const std::uint32_t half = PicturePainter::mix(kTop, kStroke, 0.5);
        picture.fillRect(smooth, y, kComb, 1, half);
        picture.fillRect(smooth + kComb, y, kStrokeWidth - kComb, 1, kStroke);
        picture.fillRect(smooth + kStrokeWidth, y, kComb, 1, half);
    }
    // The arrow between them.
    const int mid = kHeight / 2;
    picture.fillRect(168, mid - 3, 26, 7, kArrow);
    for (int i = 0; i < 12; ++i)
        picture.fillRect(194 + i, mid - 11 + i, 1, 23 - 2 * i, kArrow);
    return picture;
}

} // namespace

lx2d::Bitmap* dalmorPictureBitmap()
{
    static PicturePainter picture = paintDalmor();
    return builtinBitmap(picture);
}

} // namespace allplugins
