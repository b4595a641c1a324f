#pragma once
// Wide text formatting and conversion into fixed buffers.
#include <cstdarg>
#include <cstddef>
#include <string>

#include "helpers/StringList.h"

namespace allplugins {

// printf-style wide formatting into buffer[capacity]; a longer result is cut to fit and
// always terminated. Returns the characters written, terminator excluded. Numbers are
// written as in the C locale (a point before the decimals, no grouping), whatever the
// process's locale.
int formatToBufferV(wchar_t* buffer, size_t capacity, const wchar_t* format, va_list args);
int formatToBufferN(wchar_t* buffer, size_t capacity, const wchar_t* format, ...);

template <size_t N>
int formatToBuffer(wchar_t (&buffer)[N], const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    int written = formatToBufferV(buffer, N, format, args);
    va_end(args);
    return written;
}

// Appends every maximal run of text holding none of the delimiter characters.
void splitLines(const std::wstring& text, StringList& pieces, const std::wstring& delimiters);

// Narrow text (UTF-8, the system's code page; invalid bytes taken as Latin-1) to wide.
// narrowToWide writes length + 1 characters at most, terminator included.
void narrowToWide(const char* text, wchar_t* output);
// As narrowToWide, bounded by capacity; returns characters written including the
// terminator, or 0 when the output cannot hold the whole text.
int narrowToWideN(const char* text, wchar_t* output, int capacity);

std::wstring widen(const std::string& text);
std::string toUtf8(const std::wstring& text);

} // namespace allplugins
