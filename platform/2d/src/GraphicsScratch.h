#pragma once
// Buffers a Graphics reuses from call to call, so that drawing allocates nothing per pixel.
#include <cstdint>
#include <vector>

#include "CairoCanvas.h"
#include "PixelTypes.h"

namespace lx2d::detail {

struct GraphicsScratch {
    MaskCanvas mask;
    std::vector<std::uint32_t> row8;
    std::vector<Px16> row16;
};

} // namespace lx2d::detail
