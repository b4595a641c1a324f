#pragma once
// Numbers as the command line gives them: decimal digits alone. A sign, a space, a
// fraction or another base is no such number ("010" is ten, never eight, and "0x10" is
// refused), and one past the range it is checked against is named as such, never clipped.
//
// Frame numbers (--frames, --length, the FRAME of --set KEY@FRAME and --press KEY@FRAME) run
// from 1 to the largest int, in which the host and the plug-ins count frames.
#include <limits>
#include <optional>
#include <string>

namespace lxhost {

constexpr int kLastFrameNumber = std::numeric_limits<int>::max();

// The value of a text of decimal digits alone, when it lies in low..high.
std::optional<int> decimalNumberIn(const std::string& text, int low, int high);

// A frame number: decimal digits whose value is 1 to kLastFrameNumber.
std::optional<int> frameNumber(const std::string& text);

// The range of frame numbers as messages name it: "1 to 2147483647".
std::string frameNumberRange();

} // namespace lxhost
