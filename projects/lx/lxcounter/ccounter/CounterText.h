#pragma once
// The pieces of the counter's number text.
#include <string>

namespace allplugins {

// The digits of a number with "," between groups of three; with decimals the last two digits follow a ".".
// 1234567 gives 1,234,567; with decimals 12,345.67.
std::wstring groupDigits(std::wstring digits, bool withDecimals);

// The widest the number is padded to, whatever width is stored.
inline constexpr int kWidestPadding = 12;

// The text with spaces in front up to the width; unchanged when it is as wide or wider.
std::wstring padLeft(std::wstring text, int width);

} // namespace allplugins
