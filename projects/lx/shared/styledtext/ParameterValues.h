#pragma once
// Parameter values as the styled-text drawing uses them: numbers truncated to integers and alpha bytes without
// undefined conversions or wrap-around, colour bytes, and the font family chosen on the page.
#include <cstdint>
#include <string>

#include "torvane/cColour.h"
#include "tplugin/iParameterSet.h"

namespace allplugins {

class StyledText;

// Truncated toward zero and held within the type's range; not a number gives 0.
int truncToInt(double value);
std::int64_t truncToInt64(double value);

// An alpha or a blend of 0..255 as one byte: truncated toward zero and clamped, so that 255 percent of an
// opacity does not wrap round to a faint value; not a number gives 0.
std::uint8_t alphaByte(double value);

struct ColourBytes {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// The red, green and blue bytes of a colour parameter (each component clamped to 0..1, times 255, truncated).
ColourBytes colourBytes(tplugin::iParameterSet& parameters, const std::wstring& key, const torvane::cColour& fallback);

// The family of the "FontInitial" choice's list at index "FontName"; the default family when the index is the
// list's prompt or outside the list.
std::wstring chosenFontFamily(tplugin::iParameterSet& parameters);

// The layout that the main text and its shadow share, from the page's font and spacing parameters: font family
// and size, the four spacings ("numCharSpacing", "charSpacing", "spacSpacing" as factors (value + 100) / 150,
// "dotSpacing" as extra pixels of a punctuation cell), glyph-by-glyph layout ("Monospace"), position (0, 0).
void setTextLayout(StyledText& record, tplugin::iParameterSet& parameters, int fontSize, const std::wstring& family);

// Smoothing passes of the layered drawing: 4, 3, 2 or 1 by the highest of "convOn4" to "convOn1" that is on,
// else 0.
int smoothingPasses(tplugin::iParameterSet& parameters);

} // namespace allplugins
