/*
 * Makes a text fit for one line of output: control characters and invalid UTF-8 bytes become
 * visible escapes, while printable ASCII and other valid sequences pass unchanged. The text is
 * walked byte by byte, and a sequence is copied whole once its length has been validated.
 */
#include "lxhost/LineText.h"

#include <cstdint>

namespace lxhost {

namespace {
// The length of the valid UTF-8 sequence at the start of `text`, or 0: no overlong forms,
// no surrogates, nothing past U+10FFFF.
size_t utf8SequenceLength(const unsigned char* text, size_t available)
{
    const unsigned char lead = text[0];
    size_t length = 0;
    uint32_t low = 0;
    uint32_t code = 0;
    // C0 and C1 could only begin overlong forms, and leads above F4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        // The smallest code that needs this length; a smaller result is an overlong form, as E0 80
        // 80, which decodes to 0.
        low = 0x80;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = 0x800;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = 0x10000;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (available < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0u) != 0x80u)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts at 3 and becomes 0xE9.
        code = (code << 6) | (text[i] & 0x3Fu);
    }
    if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

void appendHex(std::string& out, unsigned char byte)
{
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}
} // namespace

std::string escapedForLine(const std::string& text)
{
    // Read as unsigned, because with a signed char the bytes from 0x80 up would be negative and
    // pass for control characters.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = bytes[i];
        if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (const size_t length = utf8SequenceLength(bytes + i, text.size() - i)) {
            // U+0080..U+009F are control characters too (a terminal may act on them).
            if (length == 2 && c == 0xC2 && bytes[i + 1] < 0xA0) {
                appendHex(out, bytes[i]);
                appendHex(out, bytes[i + 1]);
            } else {
                out.append(text, i, length);
            }
            i += length;
        } else {
            // One byte is escaped and the scan resumes at the next, so E2 followed by 'A' gives
            // "\xE2A".
            appendHex(out, c);
            ++i;
        }
    }
    return out;
}

} // namespace lxhost
