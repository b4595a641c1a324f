#pragma once
// Conversions between the kit's wide strings (UTF-32 on this platform) and the UTF-8
// the command line, files and terminals speak.
#include <string>

namespace lxhost {

std::string toUtf8(const std::wstring& text);
// Invalid sequences become U+FFFD, so a stray byte never loses the rest of a line.
std::wstring fromUtf8(const std::string& text);

} // namespace lxhost
