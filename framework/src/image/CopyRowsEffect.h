#pragma once
// Copies a region of a frame from its source buffer to its destination buffer: as tiled
// work, the copy of a whole frame shared among the host's workers.
#include "image/ImageEffect.h"

namespace allplugins {

class CopyRowsEffect : public ImageEffect {
public:
    // Every byte of the region's pixels (channel flags aside: a copy is of whole pixels);
    // a region of whole rows takes their padding too.
    void apply(EffectRegion& region) override;
};

// The frame's pixels from its source to its destination in bands of rows (runInBands).
void copyInBands(const TiledFrame& frame);

} // namespace allplugins
