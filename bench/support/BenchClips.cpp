/*
 * Builds the benchmarks' input pictures: a repeatable noise still and the host's generated colour
 * bars.
 */
#include "BenchClips.h"

#include <cstdint>
#include <random>

#include "lxhost/GeneratedClip.h"

namespace lxbench {

lxhost::Picture noisyRamp(int width, int height, unsigned seed, bool opaque)
{
    lxhost::Picture p(width, height, false);
    // A fixed seed gives the same bytes on every run, which keeps timings comparable.
    std::mt19937 random(seed);
    const int noisy = opaque ? 3 : 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = p.row8(y) + x * 4;
            const int base = (x * 255) / width;
            // At x = 960 of 1920 the base is 127, so byte 2 lies between 207 and 254; sums past
            // 255 wrap.
            for (int b = 0; b < noisy; ++b)
                px[b] = static_cast<uint8_t>((base + static_cast<int>(random() % 48) + b * 40) & 0xFF);
            if (opaque)
                px[3] = 255;
        }
    return p;
}

std::unique_ptr<lxhost::FrameProvider> barsClip(int width, int height, int length)
{
    return std::make_unique<lxhost::GeneratedClip>(lxhost::GeneratedClip::Kind::Bars, width, height, length);
}

} // namespace lxbench
