#pragma once
// Square integer convolution (a correlation: the kernel is not flipped) over 4-byte
// pixels with one 8-bit sample a byte. Each byte of a pixel is computed from the same
// byte of its neighbours: (sum / divisor, truncated toward zero) + bias, clamped to
// 0..255. 3 x 3 and 5 x 5 kernels honour the channel flags and the region's field mode;
// other sizes write all four bytes of the whole frame's rows.
//
// With source and destination the same buffer the operation runs in place, top to
// bottom and left to right, so a pixel sees the new values above and to its left.
#include "image/ConvKernel.h"
#include "image/EffectRegion.h"
#include "image/ImageEffect.h"

namespace allplugins {

class OriginalRows;

class ConvEffect : public ImageEffect {
public:
    ConvEffect() = default;
    ~ConvEffect() override = default;

    // Takes a copy of the kernel; returns the effect's own.
    ConvKernel& setKernel(const ConvKernel& kernel);
    const ConvKernel& kernel() const { return m_Kernel; }

    void apply(EffectRegion& region) override;

    // Rewrites a frame in place (source and destination the same buffer) as apply would
    // from a copy of it: every sample is computed from the frame as it was before the call.
    // Runs in bands on the host's workers (runInBands) without copying the frame: each band
    // keeps the rows it rewrites for as long as its kernel reads them, and the rows beyond
    // it that its kernel reaches are kept before any band starts. With source and
    // destination apart it is runInBands.
    void applyInBands(const TiledFrame& frame, int fieldMode = kFieldWhole);

private:
    // Reads the rows as they were before the pass where original is given, else the source.
    void applyWith(const EffectRegion& region, OriginalRows* original) const;
    void apply3x3(const EffectRegion& region, OriginalRows* original) const;
    void apply5x5(const EffectRegion& region, OriginalRows* original) const;
    void applyGeneral(const EffectRegion& region, OriginalRows* original) const;

    ConvKernel m_Kernel;
};

} // namespace allplugins
