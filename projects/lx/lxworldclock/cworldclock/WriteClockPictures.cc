// Build-time tool: paints the world clock's pictures and writes their pixels, packed in the order of
// ClockPictureTable.h, to the file given, which the plug-in then carries as static data.
//   lx_clock_pictures_generator <file>
#include <cstdio>
#include <vector>

#include "ClockArtwork.h"
#include "lx2d/Bitmap.h"
#include "ui/TogglePictures.h"

using namespace allplugins::worldclock;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argc > 0 ? argv[0] : "lx_clock_pictures_generator");
        return 2;
    }
    std::vector<std::uint8_t> packed;
    packed.reserve(kClockPictureBytes);
    for (std::size_t i = 0; i < kClockPictureCount; ++i) {
        const auto picture = static_cast<ClockPicture>(i);
        const ClockPictureShape& shape = clockPictureShape(picture);
        lx2d::Bitmap bitmap(shape.width, shape.height, lx2d::PixelFormat32bppARGB);
        paintClockPicture(picture, bitmap);
        for (int y = 0; y < shape.height; ++y)
            packed.insert(packed.end(), bitmap.row(y), bitmap.row(y) + shape.width * 4);
    }
    if (packed.size() != kClockPictureBytes || !allplugins::writeFileWhole(argv[1], packed)) {
        std::fprintf(stderr, "error: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
