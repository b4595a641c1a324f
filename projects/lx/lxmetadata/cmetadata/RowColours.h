#pragma once
// The six colours a row's colour drop-down offers, in its order, each shown by a swatch box of the row:
// "Page1W_x" + (index + 1) + "Color" + (row - 1), rows counted from 1.
#include <array>
#include <string>

#include "torvane/cColour.h"

namespace allplugins::metadata {

inline constexpr int kRowColours = 6;
inline const std::array<const wchar_t*, kRowColours> kRowColourNames = {L"Wh",   L"Yellow",  L"Green",
                                                                        L"Cyan", L"Magenta", L"Orange"};
inline const std::array<torvane::cColour, kRowColours> kRowColourValues = {
    torvane::cColour(1.0f, 1.0f, 1.0f), torvane::cColour(1.0f, 1.0f, 0.0f), torvane::cColour(0.0f, 1.0f, 0.0f),
    torvane::cColour(0.0f, 1.0f, 1.0f), torvane::cColour(1.0f, 0.0f, 1.0f), torvane::cColour(1.0f, 0.5f, 0.0f)};

// Swatch of colour number 1..6 on row 1..8.
inline std::wstring swatchName(int colourNumber, int row)
{
    return L"Page1W_x" + std::to_wstring(colourNumber) + L"Color" + std::to_wstring(row - 1);
}

} // namespace allplugins::metadata
