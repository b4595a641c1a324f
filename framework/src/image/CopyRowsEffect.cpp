/*
 * Copies a region's pixels between two buffers with memcpy, as one block when the region spans
 * full rows and row by row otherwise; copyInBands hands the same effect to runInBands for a whole
 * frame.
 */
#include "image/CopyRowsEffect.h"

#include <cstddef>
#include <cstring>

#include "image/TileGrid.h"

namespace allplugins {

void CopyRowsEffect::apply(EffectRegion& region)
{
    // With one shared buffer the pixels are already in place, and memcpy must not get overlapping
    // ranges.
    if (!region.source || !region.destination || region.source == region.destination)
        return;
    if (region.x == 0 && region.regionWidth == region.width && region.pitch > 0) {
        // Whole rows lie one after another: one block, row padding included.
        const size_t offset = static_cast<size_t>(region.y) * static_cast<size_t>(region.pitch);
        std::memcpy(region.destination + offset, region.source + offset,
                    static_cast<size_t>(region.regionHeight) * static_cast<size_t>(region.pitch));
        return;
    }
    const size_t pixelBytes = static_cast<size_t>(region.channels) * static_cast<size_t>(region.bytesPerChannel);
    const size_t rowBytes = static_cast<size_t>(region.regionWidth) * pixelBytes;
    // With x = 10 and 4 channels of 2 bytes, each row's copy starts 80 bytes in.
    const ptrdiff_t first = static_cast<ptrdiff_t>(region.x) * static_cast<ptrdiff_t>(pixelBytes);
    for (int y = region.y; y < region.y + region.regionHeight; ++y) {
        const ptrdiff_t offset = static_cast<ptrdiff_t>(y) * region.pitch + first;
        std::memcpy(region.destination + offset, region.source + offset, rowBytes);
    }
}

void copyInBands(const TiledFrame& frame)
{
    CopyRowsEffect copy;
    runInBands(copy, frame);
}

} // namespace allplugins
