#pragma once
// Moves every pixel of an 8-bit BGRA region toward one colour by a share of the way
// (0 keeps the pixel, 1 gives the colour); alpha stays.
#include "image/ImageEffect.h"

namespace allplugins {

class FadeToColour : public ImageEffect {
public:
    FadeToColour(unsigned char blue, unsigned char green, unsigned char red, float share);
    void apply(EffectRegion& region) override;

private:
    int m_Target[3];
    float m_Share;
};

} // namespace allplugins
