#pragma once
// Evaluates a brush's straight colours at device pixel centres, one row span at a time.
#include <lx2d/Brush.h>

#include "PixelTypes.h"

namespace lx2d::detail {

class BrushShader {
public:
    virtual ~BrushShader() = default;
    // Colours of pixels (x0 .. x0 + n - 1, y), whose centres are at (x + 0.5, y + 0.5).
    virtual void shadeRow(int y, int x0, int n, Px16* out) = 0;
};

} // namespace lx2d::detail
