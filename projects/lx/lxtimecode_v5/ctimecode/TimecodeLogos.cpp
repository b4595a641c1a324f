/*
 * Paints the logos in code and hands out bitmaps of them. The painted pictures are kept for the
 * life of the module, while each valid request makes a fresh bitmap from one of them.
 */
#include "TimecodeLogos.h"

#include "ui/BuiltinPictures.h"
#include "ui/PicturePainter.h"

namespace allplugins::timecode {

namespace {
constexpr std::uint32_t kRed = 0xFFD01818;
constexpr std::uint32_t kDarkRed = 0xFF7A0A0A;
constexpr std::uint32_t kWhite = 0xFFF4F4F4;
constexpr std::uint32_t kCharcoal = 0xFF1C1C1C;
constexpr std::uint32_t kSteel = 0xFF3A5A80;

// A camera badge: a rounded panel, a lens ring and the number of the camera in block letters.
PicturePainter cameraLogo(std::uint32_t top, std::uint32_t bottom, std::uint32_t ink, const wchar_t* number)
{
    PicturePainter p(120, 120);
    p.roundedPanel(4, 4, 112, 112, 18, top, bottom);
    // A square whose corner radius is half its side comes out as a circle. The 40-pixel one inside
    // the 60-pixel one leaves a ring 10 pixels wide.
    p.roundedPanel(30, 18, 60, 60, 30, ink, ink);
    p.roundedPanel(40, 28, 40, 40, 20, bottom, top);
    const int width = PicturePainter::textWidth(number, 4);
    p.text((120 - width) / 2, 84, number, 4, ink);
    return p;
}

PicturePainter hostLogo()
{
    PicturePainter p(60, 60);
    p.roundedPanel(2, 2, 56, 56, 10, kSteel, kCharcoal);
    // Letters of the painter's block font only.
    const int width = PicturePainter::textWidth(L"HX", 3);
    p.text((60 - width) / 2, 19, L"HX", 3, kWhite);
    return p;
}
} // namespace

lx2d::Bitmap* logoPicture(int choice)
{
    // The first call paints all four, whatever the choice, and later calls reuse them.
    static PicturePainter logo1 = cameraLogo(kRed, kDarkRed, kWhite, L"1");
    static PicturePainter logo2 = cameraLogo(kCharcoal, kCharcoal, kRed, L"2");
    static PicturePainter logo3 = cameraLogo(kWhite, 0xFFC8C8C8, kRed, L"3");
    static PicturePainter logo4 = hostLogo();
    switch (choice) {
    case 1: return builtinBitmap(logo1);
    case 2: return builtinBitmap(logo2);
    case 3: return builtinBitmap(logo3);
    case 4: return builtinBitmap(logo4);
    default: return nullptr;
    }
}

} // namespace allplugins::timecode
