#pragma once
// A host colour as bytes or floats: converted to RGB first, each component clamped to
// 0..1; bytes are the component times 255, truncated (1.0 gives 255, 0.999 gives 254).
#include "torvane/cColour.h"

namespace allplugins {
using torvane::cColour;

void colourToRGBABytes(cColour colour, unsigned char& r, unsigned char& g, unsigned char& b, unsigned char& a);
void colourToRGBBytes(cColour colour, unsigned char& r, unsigned char& g, unsigned char& b);
void colourToRGBFloats(cColour colour, float& r, float& g, float& b);
void colourToRGBAFloats(cColour colour, float& r, float& g, float& b, float& a);

} // namespace allplugins
