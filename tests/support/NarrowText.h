#pragma once
// A wide text of plain ASCII (a plug-in's keys, the labels of its page) as a narrow one, for
// messages, lookups and comparisons in tests.
#include <string>

namespace lxtest {

// A character beyond ASCII shows as '?', so that a stray one is seen rather than cut to
// some other byte.
inline std::string narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c >= 0 && c < 128 ? static_cast<char>(c) : '?';
    return out;
}

} // namespace lxtest
