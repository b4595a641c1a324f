#pragma once
// Time codes written as text: "HH:MM:SS:FF", or "HH:MM:SS;FF" for drop-frame counting.
#include <optional>
#include <string>

#include "torvane/cTimeCode.h"

namespace lxhost {

// Nothing when the text is not a time code or a field is out of range for the rate.
std::optional<torvane::cTimeCode> parseTimeCodeText(const std::wstring& text, torvane::eFps fps);

} // namespace lxhost
