#pragma once
#include <ctime>
#include <string>

#include "torvane/cTimeCode.h"

namespace allplugins {

// "HH", ":MM", ":SS", ":FF" for the parts shown (a part left out leaves no separator),
// then " am"/" pm" with the twelve-hour flag (hours 13..23 shown less 12).
std::wstring timeCodeText(const torvane::cTimeCode& timeCode, bool twelveHour, bool showFrames, bool showSeconds,
                          bool showMinutes, bool showHours);

// The current local date and time: type 1 "%c", 2 "%d:%m:%Y.%X", 3 "%m-%d-%Y",
// 4 "%b-%d-%Y"; any other type, or a format that produces nothing, gives "".
std::wstring dateTimeText(int type);
// The same for a given moment.
std::wstring dateTimeTextAt(int type, std::time_t when);

} // namespace allplugins
