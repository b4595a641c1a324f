// Build-time tool: paints the world clock's pictures. The clock pictures' pixels, packed in the order of
// ClockPictureTable.h, go to the file given, which the plug-in then carries as static data; the page switches'
// pictures go to the UI folder given as bitmap files, which the host reads.
//   lx_clock_pictures_generator <pixel file> <UI folder>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "ClockArtwork.h"
#include "SwitchPictures.h"
#include "lx2d/Bitmap.h"
#include "ui/TogglePictures.h"

using namespace allplugins::worldclock;

namespace {
std::vector<std::uint8_t> packClockPictures()
{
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
    return packed;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <pixel file> <UI folder>\n",
                     argc > 0 ? argv[0] : "lx_clock_pictures_generator");
        return 2;
    }
    const std::vector<std::uint8_t> packed = packClockPictures();
    if (packed.size() != kClockPictureBytes || !allplugins::writeFileWhole(argv[1], packed)) {
        std::fprintf(stderr, "error: cannot write %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path folder(argv[2]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "error: cannot create folder %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (const SwitchPicture& s : paintSwitchPictures()) {
        const std::filesystem::path path = folder / s.file;
        if (!allplugins::writeFileWhole(path.string(), allplugins::encodeBmp24(s.picture))) {
            std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
