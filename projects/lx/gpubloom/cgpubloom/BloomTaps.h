#pragma once
// The sum of 2n linear samples along one direction of the frame, at offsets i x step pixels
// (i from -n to n - 1) from a pixel's centre, as whole texels each with one weight. The
// samples lie at the same distances from every pixel's centre, so the weights are the same
// for every pixel: a texel k pixels away weighs the sum over the samples of
// max(0, 1 - |i x step - k|). With edge clamping, an offset beyond the edge reads the edge
// texel, as a linear sample does.
#include <vector>

namespace allplugins {

struct BloomTaps {
    // The largest run the shaders take; a longer one (a step far above a pixel) is summed
    // sample by sample instead.
    static constexpr int kMaximum = 64;

    int first = 0;              // offset of the first texel, in pixels
    std::vector<float> weights; // one a texel from first on; empty: no run of texels

    static BloomTaps of(int passes, double step);
};

} // namespace allplugins
