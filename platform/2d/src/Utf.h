#pragma once
// Conversions between wide text (UTF-32 here) and UTF-8 for the text libraries.
#include <string>

namespace lx2d::detail {

// Invalid code points become U+FFFD. A negative length means the text runs to its terminator.
std::string toUtf8(const wchar_t* text, int length = -1);
std::string toUtf8(const std::wstring& text);
std::wstring fromUtf8(const char* text);

} // namespace lx2d::detail
