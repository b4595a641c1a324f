#include "FormatPictures.h"

#include <cstdint>
#include <string>

#include "tplugin/BufferFormat.h"
#include "ui/BuiltinPictures.h"
#include "ui/PicturePainter.h"

namespace allplugins {

namespace {

constexpr int kCell = 20;
constexpr std::uint32_t kRed = 0xFFE02020u;
constexpr std::uint32_t kGreen = 0xFF20C040u;
constexpr std::uint32_t kBlue = 0xFF2050E0u;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kDigitScale = 2; // 10 x 14 pixels a digit

// The digits centred in the green cell. Each is placed by the columns it inks, so that
// "16" fits the cell at the size of "8" (the block font's "1" leaves its outer columns blank).
void paintDepth(PicturePainter& picture, bool sixteenBit)
{
    const int top = (kCell - 7 * kDigitScale) / 2;
    if (!sixteenBit) {
        picture.text(kCell + (kCell - 5 * kDigitScale) / 2, top, L"8", kDigitScale, kBlack);
        return;
    }
    // "1" inks columns 1 to 3, "6" columns 0 to 4: 3 + 1 + 5 font columns, 18 pixels.
    const int left = kCell + 1;
    picture.text(left - 1 * kDigitScale, top, L"1", kDigitScale, kBlack);
    picture.text(left + 4 * kDigitScale, top, L"6", kDigitScale, kBlack);
}

PicturePainter paintFormat(bool sixteenBit, bool alpha)
{
    PicturePainter picture(4 * kCell, kCell, kBlack);
    picture.fillRect(0, 0, kCell, kCell, kRed);
    picture.fillRect(kCell, 0, kCell, kCell, kGreen);
    paintDepth(picture, sixteenBit);
    picture.fillRect(2 * kCell, 0, kCell, kCell, kBlue);
    picture.fillRect(3 * kCell, 0, kCell, kCell, kWhite);
    if (!alpha)
        picture.fillRect(3 * kCell + 2, 2, kCell - 4, kCell - 4, kBlack);
    return picture;
}

} // namespace

lx2d::Bitmap* format8Bitmap()
{
    static PicturePainter picture = paintFormat(false, false);
    return builtinBitmap(picture);
}

lx2d::Bitmap* format16Bitmap()
{
    static PicturePainter picture = paintFormat(true, false);
    return builtinBitmap(picture);
}

lx2d::Bitmap* format8AlphaBitmap()
{
    static PicturePainter picture = paintFormat(false, true);
    return builtinBitmap(picture);
}

lx2d::Bitmap* format16AlphaBitmap()
{
    static PicturePainter picture = paintFormat(true, true);
    return builtinBitmap(picture);
}

lx2d::Bitmap* formatBitmap(int bufferFormat)
{
    switch (bufferFormat) {
    case tplugin::kBufferRGB16: return format16Bitmap();
    case tplugin::kBufferRGBA8: return format8AlphaBitmap();
    case tplugin::kBufferRGBA16: return format16AlphaBitmap();
    default: return format8Bitmap();
    }
}

} // namespace allplugins
