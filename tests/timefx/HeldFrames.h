#pragma once
// The reference model of a held frame of the numbered clip deinterlaced in place, written
// from the deinterlacing rules, for the effects that hold a frame (the pause, the strobe).
#include "NumberedClip.h"

namespace timefx {

// Per 8-bit sample: (a + b) >> 1.
inline void averageInto(Frame& f, int row, int a, int b)
{
    for (size_t i = 0; i < static_cast<size_t>(kWidth) * 4; ++i) {
        if (i % 4 == 3)
            continue; // alpha is not a sample of the held copy
        const size_t at = static_cast<size_t>(row) * kWidth * 4 + i;
        const size_t fromA = static_cast<size_t>(a) * kWidth * 4 + i, fromB = static_cast<size_t>(b) * kWidth * 4 + i;
        f[at] = static_cast<uint8_t>((f[fromA] + f[fromB]) >> 1);
    }
}

inline void copyRow(Frame& f, int row, int from) { averageInto(f, row, from, from); }

enum class Held { Plain, InterpolateKeepEven, InterpolateKeepOdd, Blend };

// The held frame over whole rows of 3 samples, rows from 0 at the top. Interpolate keeps
// one field and rebuilds each row of the other as the mean of its neighbours; the last row
// (first field kept) or the first (second field kept) repeats its neighbour. Blend means
// every row from 1 with the row below, and the last two rows share their mean.
inline Frame heldFrame(int frame, Held how)
{
    Frame f = numberedFrame(frame);
    const int h = kHeight;
    switch (how) {
    case Held::Plain: break;
    case Held::InterpolateKeepEven:
        for (int k = 0; k < h - 2; k += 2)
            averageInto(f, k + 1, k, k + 2);
        copyRow(f, h - 1, h - 2);
        break;
    case Held::InterpolateKeepOdd:
        for (int k = 1; k < h - 2; k += 2)
            averageInto(f, k + 1, k, k + 2);
        copyRow(f, 0, 1);
        break;
    case Held::Blend:
        for (int r = 1; r < h - 2; ++r)
            averageInto(f, r, r, r + 1);
        averageInto(f, h - 2, h - 2, h - 1);
        copyRow(f, h - 1, h - 2);
        break;
    }
    return f;
}

} // namespace timefx
