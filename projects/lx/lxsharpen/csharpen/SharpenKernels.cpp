#include "SharpenKernels.h"

namespace allplugins {

namespace {
// Centre values by strength. The interlaced sets are graded on their own: they are not a
// fixed shift of the progressive ones.
const int kCentre3x3Progressive[kSharpenStrengths] = {24, 18, 15, 13, 12, 11, 10};
const int kCentre3x3Interlaced[kSharpenStrengths] = {48, 24, 18, 15, 13, 12, 11};
const int kCentre5x5Progressive[kSharpenStrengths] = {60, 48, 32, 24, 20, 16, 14};
const int kCentre5x5Interlaced[kSharpenStrengths] = {48, 32, 24, 20, 17, 15, 13};
} // namespace

int sharpenCentre(int strength, bool highQuality, bool progressive)
{
    if (highQuality)
        return progressive ? kCentre5x5Progressive[strength] : kCentre5x5Interlaced[strength];
    return progressive ? kCentre3x3Progressive[strength] : kCentre3x3Interlaced[strength];
}

ConvKernel makeSharpenKernel(int centre, bool highQuality, int trim)
{
    if (!highQuality) {
        const int k[9] = {
            0,  -2,     0,  //
            -2, centre, -2, //
            0,  -2,     0,
        };
        return ConvKernel(k, 3, centre - 8, trim);
    }
    // Direct neighbours +1, diagonal ones -2, two steps away on the axes -1.
    const int k[25] = {
        0,  0,  -1,     0,  0,  //
        0,  -2, 1,      -2, 0,  //
        -1, 1,  centre, 1,  -1, //
        0,  -2, 1,      -2, 0,  //
        0,  0,  -1,     0,  0,
    };
    return ConvKernel(k, 5, centre - 8, trim);
}

std::vector<ConvKernel> makeSharpenKernels(bool progressive, int trim)
{
    std::vector<ConvKernel> kernels;
    kernels.reserve(2 * kSharpenStrengths);
    for (bool highQuality : {false, true})
        for (int strength = 0; strength < kSharpenStrengths; ++strength)
            kernels.push_back(makeSharpenKernel(sharpenCentre(strength, highQuality, progressive), highQuality, trim));
    return kernels;
}

} // namespace allplugins
