#pragma once
// Copies one byte of each pixel of a mask bitmap into one byte of each pixel of the
// region (for example the mask's blue into the frame's alpha). Mask and frame share their
// origin: frame pixel (c, r) takes mask pixel (c, r); pixels past the mask stay as they
// are. Works on 4-byte pixels; the channel flags are not consulted.
#include "image/ImageEffect.h"

namespace lx2d {
class Bitmap;
}

namespace allplugins {

class MaskEffect : public ImageEffect {
public:
    MaskEffect() = default;
    ~MaskEffect() override = default;

    // The mask is not owned and must outlive every apply. Channels are byte indices 0..3
    // (0 blue, 1 green, 2 red, 3 alpha); other values make apply write nothing.
    void setMask(lx2d::Bitmap& mask, int destinationChannel, int sourceChannel);

    // Locks the mask for its run: regions of one mask are applied one at a time.
    void apply(EffectRegion& region) override;

private:
    int m_DestinationChannel = 3;
    int m_SourceChannel = 0;
    lx2d::Bitmap* m_Mask = nullptr;
};

} // namespace allplugins
