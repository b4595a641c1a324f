/*
 * Turns a colour into clamped bytes or floats. Each function converts its own by-value parameter
 * to RGB before reading any component; the byte versions then go through toByte, the float
 * versions through clampUnit alone.
 */
#include "helpers/ColourHelpers.h"

namespace allplugins {

namespace {
float clampUnit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Clamping has to come before the cast, since a float too large for a byte has no defined
// conversion. 0.5 becomes 127.5 and is stored as 127.
unsigned char toByte(float v) { return static_cast<unsigned char>(clampUnit(v) * 255.0f); }
} // namespace

void colourToRGBABytes(cColour colour, unsigned char& r, unsigned char& g, unsigned char& b, unsigned char& a)
{
    colour.toRGB();
    r = toByte(colour.red());
    g = toByte(colour.green());
    b = toByte(colour.blue());
    a = toByte(colour.alpha());
}

void colourToRGBBytes(cColour colour, unsigned char& r, unsigned char& g, unsigned char& b)
{
    colour.toRGB();
    r = toByte(colour.red());
    g = toByte(colour.green());
    b = toByte(colour.blue());
}

void colourToRGBFloats(cColour colour, float& r, float& g, float& b)
{
    colour.toRGB();
    r = clampUnit(colour.red());
    g = clampUnit(colour.green());
    b = clampUnit(colour.blue());
}

void colourToRGBAFloats(cColour colour, float& r, float& g, float& b, float& a)
{
    colour.toRGB();
    r = clampUnit(colour.red());
    g = clampUnit(colour.green());
    b = clampUnit(colour.blue());
    a = clampUnit(colour.alpha());
}

} // namespace allplugins
