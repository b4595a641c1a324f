#pragma once
// PNG files in and out. Any PNG colour type is read as blue, green, red, alpha at 8 or
// 16 bits (its own depth; 1, 2 and 4-bit greys and palettes become 8-bit; a picture
// without alpha gets opaque alpha). Written files are RGBA at 8 or 16 bits.
#include <string>

#include "lxhost/Picture.h"

namespace lxhost {

class PngCodec {
public:
    struct Header {
        int width = 0;
        int height = 0;
        bool sixteenBit = false;
    };
    // Each throws HostError naming the file and what is wrong with it.
    static Header readHeader(const std::string& path);
    static Picture read(const std::string& path);
    // Written through OutputFileWriter: a file appears complete or not at all; a device
    // or a pipe is written in place.
    static void write(const std::string& path, const Picture& picture, bool sixteenBit);
};

} // namespace lxhost
