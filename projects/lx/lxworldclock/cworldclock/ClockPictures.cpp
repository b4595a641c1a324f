#include "ClockPictures.h"

#include <cstdint>

#include "lx2d/Bitmap.h"

// The packed pixels the build painted, placed in the plug-in's read-only data. (ccache does not cache a file
// with an .incbin, so a repainted block is always taken in.)
asm(".section .rodata\n"
    ".balign 16\n"
    ".globl lxWorldClockPictures\n"
    ".hidden lxWorldClockPictures\n"
    "lxWorldClockPictures:\n"
    ".incbin \"" LX_CLOCK_PICTURES_FILE "\"\n"
    ".previous\n");

extern "C" const std::uint8_t lxWorldClockPictures[];

namespace allplugins::worldclock {

lx2d::Bitmap* clockPictureBitmap(ClockPicture picture)
{
    const ClockPictureShape& shape = clockPictureShape(picture);
    // Drawing only reads a source bitmap, so the read-only pixels are never written.
    auto* pixels = const_cast<std::uint8_t*>(lxWorldClockPictures + clockPictureOffset(picture));
    return new lx2d::Bitmap(shape.width, shape.height, 4 * shape.width, lx2d::PixelFormat32bppARGB, pixels);
}

} // namespace allplugins::worldclock
