#include "ChromaShift.h"

#include <algorithm>
#include <cstddef>

namespace allplugins {

namespace {

constexpr int kPixelBytes = 3;

unsigned char* rowAt(unsigned char* pixels, int y, int pitch) { return pixels + static_cast<ptrdiff_t>(y) * pitch; }

} // namespace

void shiftChroma(unsigned char* pixels, int width, int height, int pitch, long long shift)
{
    if (!pixels || width <= 0 || height < 3 || shift == 0)
        return;
    // Beyond a row's width every pixel takes an end pixel's colour: no need to go further.
    const int d = static_cast<int>(std::clamp<long long>(shift, -width, width));
    for (int y = 1; y < height - 1; ++y) {
        unsigned char* row = rowAt(pixels, y, pitch);
        // Reading ahead of the writes in the direction of the shift: every source pixel
        // is read before it is overwritten.
        if (d > 0) {
            for (int x = 0; x < width; ++x) {
                const unsigned char* from = row + std::min(x + d, width - 1) * kPixelBytes;
                unsigned char* to = row + x * kPixelBytes;
                to[1] = from[1];
                to[2] = from[2];
            }
        } else {
            for (int x = width - 1; x >= 0; --x) {
                const unsigned char* from = row + std::max(x + d, 0) * kPixelBytes;
                unsigned char* to = row + x * kPixelBytes;
                to[1] = from[1];
                to[2] = from[2];
            }
        }
    }
}

void removeChroma(unsigned char* pixels, int width, int height, int pitch)
{
    if (!pixels || width <= 0 || height < 3)
        return;
    for (int y = 1; y < height - 1; ++y) {
        unsigned char* p = rowAt(pixels, y, pitch);
        for (int x = 0; x < width; ++x, p += kPixelBytes) {
            p[1] = 128;
            p[2] = 128;
        }
    }
}

} // namespace allplugins
