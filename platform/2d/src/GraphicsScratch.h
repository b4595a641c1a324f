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
    std::vector<std::uint8_t> preparedMask; // a string's coverage filled on another thread
};

} // namespace lx2d::detail
