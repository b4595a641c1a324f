/*
 * Reads text of the exact shape HH:MM:SS:FF in one left-to-right pass, giving nullopt at the first
 * departure from that shape or when a field is out of range.
 */
#include "lxhost/TimeCodeText.h"

#include <cwctype>

namespace lxhost {

std::optional<torvane::cTimeCode> parseTimeCodeText(const std::wstring& text, torvane::eFps fps)
{
    int fields[4] = {0, 0, 0, 0};
    bool drop = false;
    size_t pos = 0;
    for (int f = 0; f < 4; ++f) {
        size_t digits = 0;
        int value = 0;
        while (pos < text.size() && std::iswdigit(text[pos]) && digits < 2) {
            value = value * 10 + (text[pos] - L'0');
            ++pos;
            ++digits;
        }
        if (digits != 2)
            return std::nullopt;
        fields[f] = value;
        if (f < 3) {
            if (pos >= text.size())
                return std::nullopt;
            const wchar_t sep = text[pos];
            // Only the separator before the frames may be ';', so 01:00:00;02 sets drop while
            // 01;00:00:02 is refused.
            if (sep == L';' && f == 2)
                drop = true;
            else if (sep != L':')
                return std::nullopt;
            ++pos;
        }
    }
    if (pos != text.size())
        return std::nullopt;
    // At kFps25 frame 24 passes and 25 is refused.
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59 || fields[3] >= static_cast<int>(fps))
        return std::nullopt;
    return torvane::cTimeCode(fields[0], fields[1], fields[2], fields[3], fps, drop);
}

} // namespace lxhost
