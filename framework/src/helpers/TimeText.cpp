/*
 * Builds display text for time codes and for calendar dates. A time code is assembled part by part
 * from the flags, while a date goes through strftime in local time and is then widened.
 */
#include "helpers/TimeText.h"

#include <cwchar>

#include "helpers/TextFormat.h"

namespace allplugins {

std::wstring timeCodeText(const torvane::cTimeCode& timeCode, bool twelveHour, bool showFrames, bool showSeconds,
                          bool showMinutes, bool showHours)
{
    const int hour = timeCode.hour();
    wchar_t part[16];
    std::wstring text;
    if (showHours) {
        // With the twelve-hour flag 15 becomes 03, while 12 stays 12.
        const int shown = (twelveHour && hour >= 13) ? hour - 12 : hour;
        std::swprintf(part, 16, L"%02d", shown);
        text += part;
    }
    if (showMinutes) {
        std::swprintf(part, 16, L":%02d", timeCode.minute());
        text += part;
    }
    if (showSeconds) {
        std::swprintf(part, 16, L":%02d", timeCode.second());
        text += part;
    }
    if (showFrames) {
        std::swprintf(part, 16, L":%02d", timeCode.frame());
        text += part;
    }
    // Tests the original hour, not the shown one, so 15 still reads pm after becoming 03.
    if (twelveHour)
        text += hour < 12 ? L" am" : L" pm";
    return text;
}

std::wstring dateTimeTextAt(int type, std::time_t when)
{
    const char* format = nullptr;
    switch (type) {
    case 1: format = "%c"; break;
    case 2: format = "%d:%m:%Y.%X"; break;
    case 3: format = "%m-%d-%Y"; break;
    case 4: format = "%b-%d-%Y"; break;
    default: return std::wstring();
    }
    std::tm local{};
    // localtime_r fills the caller's own struct, so concurrent calls do not share a result.
    if (!localtime_r(&when, &local))
        return std::wstring();
    char buffer[128];
    // On 0 the buffer's contents are unspecified and must not be read.
    if (std::strftime(buffer, sizeof buffer, format, &local) == 0)
        return std::wstring();
    return widen(buffer);
}

std::wstring dateTimeText(int type) { return dateTimeTextAt(type, std::time(nullptr)); }

} // namespace allplugins
