#pragma once
// Conversions between the kit's wide strings (UTF-32 on this platform) and UTF-8, the
// narrow encoding of files, command lines, terminals and the C library here.
#include <string>

#include "torvane/Export.h"

namespace torvane {

// Code points that UTF-8 cannot carry (surrogates, beyond U+10FFFF) become U+FFFD.
TORVANE_API std::string toUtf8(const std::wstring& text);

// A byte that does not start a valid sequence becomes U+FFFD, or, with latin1Fallback,
// the character of that byte (text from a single-byte locale survives).
TORVANE_API std::wstring fromUtf8(const std::string& text, bool latin1Fallback = false);

} // namespace torvane
