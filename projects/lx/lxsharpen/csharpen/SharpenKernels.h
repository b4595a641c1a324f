#pragma once
// The sharpening kernels: a centre value C surrounded by negative weights that add up to
// -8, divided by C - 8, so that a flat area keeps its value and a smaller C sharpens more.
// The bias is the brightness trim.
#include <vector>

#include "image/ConvKernel.h"

namespace allplugins {

inline constexpr int kSharpenStrengths = 7;

// Centre value of a strength (0 = "1", the mildest, .. 6 = "7", the strongest).
int sharpenCentre(int strength, bool highQuality, bool progressive);

// One kernel: 3 x 3 (normal quality) or 5 x 5 (high quality).
ConvKernel makeSharpenKernel(int centre, bool highQuality, int trim);

// The fourteen kernels of a render call, for one source type: the seven 3 x 3 ones by
// strength, then the seven 5 x 5 ones. Index = strength, plus 7 in high quality.
std::vector<ConvKernel> makeSharpenKernels(bool progressive, int trim);

} // namespace allplugins
