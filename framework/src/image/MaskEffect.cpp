/*
 * A mask pass in two steps: setMask keeps a pointer and two byte offsets, and apply reads through
 * them later. Each apply locks the mask, clips the region to it, copies a byte per pixel and
 * unlocks. Without a mask, or when the lock fails, the region stays untouched.
 */
#include "image/MaskEffect.h"

#include <algorithm>
#include <cstddef>

#include "lx2d/Bitmap.h"

namespace allplugins {

void MaskEffect::setMask(lx2d::Bitmap& mask, int destinationChannel, int sourceChannel)
{
    m_Mask = &mask;
    m_DestinationChannel = destinationChannel;
    m_SourceChannel = sourceChannel;
}

void MaskEffect::apply(EffectRegion& region)
{
    if (!m_Mask || !m_Mask->valid() || m_DestinationChannel < 0 || m_DestinationChannel > 3 || m_SourceChannel < 0 ||
        m_SourceChannel > 3)
        return;
    const int maskWidth = static_cast<int>(m_Mask->GetWidth());
    const int maskHeight = static_cast<int>(m_Mask->GetHeight());
    const lx2d::Rect whole(0, 0, maskWidth, maskHeight);
    lx2d::BitmapData locked;
    if (m_Mask->LockBits(&whole, lx2d::ImageLockModeRead | lx2d::ImageLockModeWrite, lx2d::PixelFormat32bppARGB,
                         &locked) != lx2d::Ok)
        return;

    // Only where the region and the mask overlap.
    const int firstColumn = std::max(region.x, 0);
    // With x 90, width 20 and a mask 100 wide, columns 90 to 99 are copied. A region wholly past
    // the mask gives an end at or below the start, so the loops do not run.
    const int endColumn = std::min(region.x + region.regionWidth, maskWidth);
    const int firstRow = std::max(region.y, 0);
    const int endRow = std::min(region.y + region.regionHeight, maskHeight);
    const auto* mask = static_cast<const unsigned char*>(locked.Scan0);
    for (int row = firstRow; row < endRow; ++row) {
        // Rows and columns count from the frame's origin on both sides, so destination must
        // address the frame's first pixel, not the region's.
        const unsigned char* from = mask + static_cast<ptrdiff_t>(row) * locked.Stride + m_SourceChannel;
        unsigned char* to = region.destination + static_cast<ptrdiff_t>(row) * region.pitch + m_DestinationChannel;
        for (int column = firstColumn; column < endColumn; ++column)
            to[column * 4] = from[column * 4];
    }
    m_Mask->UnlockBits(&locked);
}

} // namespace allplugins
