#pragma once
// Removes the comb between the two fields of an interlaced frame, in place on the
// region's destination: keeps one field and rebuilds the other by repeating its rows
// (LineDouble) or averaging the kept rows around each missing one (Interpolate), or
// averages every row with the row below (Blend). Rows count from 0 at the buffer's
// first row; the even rows are the first field. Works on 3 or 4 samples a pixel of
// 8 or 16 bits; regions are expected to span every row of the frame.
#include "image/ImageEffect.h"

namespace allplugins {

enum DeinterlaceMode : int {
    LineDouble = 0,
    Blend = 1,
    Interpolate = 2,
};

class DeinterlaceEffect : public ImageEffect {
public:
    // Any mode value other than the three above leaves the picture unchanged.
    static constexpr int kNoMode = -1;

    // Starts with no mode and the field flag on: a caller that sets neither changes nothing.
    DeinterlaceEffect() = default;
    ~DeinterlaceEffect() override = default;

    void setMode(int mode) { m_Mode = mode; }
    // LineDouble: true keeps the odd rows, false the even rows.
    // Interpolate: true keeps the even rows, false the odd rows. Blend: not used.
    void setFieldFlag(bool fieldFlag) { m_FieldFlag = fieldFlag; }
    int mode() const { return m_Mode; }
    bool fieldFlag() const { return m_FieldFlag; }

    void apply(EffectRegion& region) override;

private:
    int m_Mode = kNoMode;
    bool m_FieldFlag = true;
};

} // namespace allplugins
