#pragma once
// Parameter values as the styled-text drawing uses them: colour bytes, the font family chosen on the page, the
// text layout and the smoothing passes (numbers and alphas go through the framework's saturating conversions).
#include <cstdint>
#include <string>

#include "helpers/NumberConversions.h"
#include "torvane/cColour.h"
#include "tplugin/iParameterSet.h"

namespace allplugins {

class StyledText;

// The fallbacks of the styled-text colour parameters, for a key the host holds no value for.
inline const torvane::cColour kFallbackWhite(1.0f, 1.0f, 1.0f);
inline const torvane::cColour kFallbackYellow(1.0f, 1.0f, 0.0f);
inline const torvane::cColour kFallbackCyan(0.0f, 1.0f, 1.0f);
inline const torvane::cColour kFallbackMagenta(1.0f, 0.0f, 1.0f);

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

// What of the main text and its shadow is not colour: both laid out as setTextLayout (the font size is the font
// height truncated, the family the page's choice) in `fontStyle`; the main text's outline "BorderWidth"
// two-hundredths of the font height (none with "tOutlineON" off) and its glow "BorderGlow" on a frame
// `frameWidth` wide; the shadow a face alone, without outline.
void setTextShapes(StyledText& main, StyledText& shadow, tplugin::iParameterSet& parameters, float fontHeight,
                   int fontStyle, float frameWidth);

// Writes back every colour of the styled-text pages as the host holds it ("TextColor", "ShadowColor",
// "BoxColor1" to "BoxColor3", "BorderColor", "GlowColor", "BoxShadowColor"); one the host cannot give is written as
// yellow, so that it shows.
void restoreStyleColours(tplugin::iParameterSet& parameters);

// Smoothing passes of the layered drawing: 4, 3, 2 or 1 by the highest of "convOn4" to "convOn1" that is on,
// else 0.
int smoothingPasses(tplugin::iParameterSet& parameters);

} // namespace allplugins
