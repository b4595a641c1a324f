#pragma once
// Moves the colour of an 8-bit Y'CbCr frame (3 bytes a pixel: Y', Cb, Cr) sideways
// against its brightness, in place, on every row but the first and the last (which keep
// what they had), or takes the colour out of those rows. Y' never changes.
#include "image/ImageEffect.h"

namespace allplugins {

// As tiled work: a region is a run of whole rows (the colour moves along the row, so a
// row is never cut), and each row depends on nothing but itself, so the frame can be cut
// into bands of rows in any way and give the same picture.
class ChromaShiftEffect : public ImageEffect {
public:
    // Pixel x takes the Cb and Cr of pixel x + shift of its row; where that lies beyond
    // the row, those of the row's nearest end pixel (the edge colour is smeared), so no
    // shift, however wide, reads outside the row. With removeColour every Cb and Cr
    // becomes 128, whatever the shift.
    ChromaShiftEffect(long long shift, bool removeColour);

    // The region's rows, whole, less row 0 and the frame's last row; frames of fewer than
    // three rows are left alone.
    void apply(EffectRegion& region) override;

private:
    long long m_Shift;
    bool m_RemoveColour;
};

} // namespace allplugins
