/*
 * Converts between wide strings, one code point per element, and UTF-8. Encoding passes each
 * element to a helper that picks the sequence length; decoding takes the length from the lead byte
 * and gathers continuation bytes. Neither direction reports errors: null gives an empty string.
 */
#include "Utf.h"

#include <cstdint>
#include <cwchar>

namespace lx2d::detail {

namespace {

void appendUtf8(std::string& out, char32_t c)
{
    // Replaced before the length is chosen, so U+FFFD itself goes out as three bytes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string toUtf8(const wchar_t* text, int length)
{
    std::string out;
    if (!text)
        return out;
    const std::size_t n = length < 0 ? std::wcslen(text) : std::size_t(length);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        appendUtf8(out, char32_t(std::uint32_t(text[i])));
    return out;
}

// Passing the size keeps zero characters inside the string, where a terminator scan would stop.
std::string toUtf8(const std::wstring& text) { return toUtf8(text.c_str(), int(text.size())); }

std::wstring fromUtf8(const char* text)
{
    std::wstring out;
    if (!text)
        return out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        char32_t c = *p;
        int extra = 0;
        if (c >= 0xF0) {
            c &= 0x07;
            extra = 3;
        } else if (c >= 0xE0) {
            c &= 0x0F;
            extra = 2;
        } else if (c >= 0xC0) {
            c &= 0x1F;
            extra = 1;
        } else if (c >= 0x80) {
            c = 0xFFFD;
        }
        ++p;
        for (int k = 0; k < extra; ++k) {
            // The terminator fails this test too, so a cut-off sequence never reads past the end.
            // The failing byte is not consumed and starts the next character.
            if ((*p & 0xC0) != 0x80) {
                c = 0xFFFD;
                break;
            }
            c = (c << 6) | (*p & 0x3F);
            ++p;
        }
        out += wchar_t(c);
    }
    return out;
}

} // namespace lx2d::detail
