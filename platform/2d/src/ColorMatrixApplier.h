#pragma once
// Applies a 5x5 colour matrix to straight pixels: out[j] = sum(in[i] * m[i][j]) + m[4][j] with components 0..1,
// clamped and rounded to the nearest sample value. The common matrices (identity, alpha scale only) take
// table-driven shortcuts that give the same results.
#include <cstdint>

#include <lx2d/ImageAttributes.h>

#include "PixelTypes.h"

namespace lx2d::detail {

class ColorMatrixApplier {
public:
    // A null matrix is the identity.
    explicit ColorMatrixApplier(const ColorMatrix* matrix);

    bool identity() const { return kind_ == Kind::Identity; }
    // Whether a transparent pixel stays transparent (its alpha gains no offset), so that a transparent source
    // pixel blended over a target changes nothing.
    bool keepsTransparent() const { return kind_ != Kind::General || m_[4][3] <= 0.0f; }
    void apply8(std::uint32_t* row, int n) const;
    void apply16(Px16* row, int n) const;
    // rgba: straight red, green, blue, alpha 0..1 (in and out).
    void applyFloat(float rgba[4]) const;

private:
    enum class Kind { Identity, AlphaScale, General };

    Kind kind_ = Kind::Identity;
    float m_[5][5];
    std::uint8_t alphaTable_[256];
    float table_[4][4][256]; // [input channel r,g,b,a][output channel][8-bit value]
};

} // namespace lx2d::detail
