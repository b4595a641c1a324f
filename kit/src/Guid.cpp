/*
 * Parses GUID text into numeric fields, formats it back, and tests and orders the values. The
 * constructors bring their input to a wide string and hand it to parse, which reads five
 * dash-separated groups of hex digits and keeps the text after a following "//" as a comment. Text
 * without a hex digit raises cNotFound, and a broken group or dash raises cBadFormat. The comment
 * takes no part in formatting, comparison or the null test.
 */
#include "torvane/cGuid.h"

#include <cwctype>
#include <string>

#include "torvane/Exceptions.h"

namespace torvane {

namespace {

int hexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// Makes text fit for a narrow exception message: whatever is not printable ASCII becomes '?'.
std::string narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return out;
}

// Reads between 1 and maxDigits hex digits (exactly maxDigits when exact) at pos.
unsigned long long readGroup(const std::wstring& text, size_t& pos, size_t maxDigits, bool exact)
{
    unsigned long long value = 0;
    size_t digits = 0;
    // Stops after maxDigits even if more digits follow; a ninth digit in the first group is thus
    // left for expectDash to reject.
    while (pos < text.size() && digits < maxDigits && hexValue(text[pos]) >= 0) {
        // Each digit shifts the value by four bits: "1F" gives 1, then 16 + 15 = 31.
        value = (value << 4) | static_cast<unsigned>(hexValue(text[pos]));
        ++pos;
        ++digits;
    }
    if (digits == 0 || (exact && digits != maxDigits))
        throw cBadFormat("malformed GUID text \"" + narrow(text) + "\"");
    return value;
}

void expectDash(const std::wstring& text, size_t& pos)
{
    if (pos >= text.size() || text[pos] != L'-')
        throw cBadFormat("malformed GUID text \"" + narrow(text) + "\": '-' expected");
    ++pos;
}

std::wstring widen(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    // Read as unsigned, so that bytes from 0x80 up do not turn into negative values where char is
    // signed.
    for (unsigned char c : text)
        out += static_cast<wchar_t>(c);
    return out;
}

} // namespace

cGuid::cGuid(const std::wstring& text) { parse(text); }
// A null pointer is read as empty text, which parse answers with cNotFound.
cGuid::cGuid(const wchar_t* text) { parse(text ? std::wstring(text) : std::wstring()); }
cGuid::cGuid(const std::string& text) { parse(widen(text)); }
cGuid::cGuid(const char* text) { parse(widen(text ? std::string(text) : std::string())); }

void cGuid::parse(const std::wstring& text)
{
    size_t pos = 0;
    // Passes over leading text such as "{". That text may not contain digits or the letters a to
    // f, because the first of them is taken as the start of the GUID.
    while (pos < text.size() && hexValue(text[pos]) < 0)
        ++pos;
    if (pos == text.size())
        throw cNotFound("no GUID in text \"" + narrow(text) + "\"");

    // Only this group may be shorter than its full width, so "1-" reads as 00000001; the others
    // need every digit.
    m_Data1 = static_cast<uint32_t>(readGroup(text, pos, 8, false));
    expectDash(text, pos);
    m_Data2 = static_cast<uint16_t>(readGroup(text, pos, 4, true));
    expectDash(text, pos);
    m_Data3 = static_cast<uint16_t>(readGroup(text, pos, 4, true));
    expectDash(text, pos);
    unsigned long long clock = readGroup(text, pos, 4, true);
    expectDash(text, pos);
    unsigned long long node = readGroup(text, pos, 12, true);
    // The last two groups are stored as bytes, highest first: a fourth group of 8A3C gives 8A,
    // then 3C.
    m_Data4[0] = static_cast<uint8_t>(clock >> 8);
    m_Data4[1] = static_cast<uint8_t>(clock);
    // The shift falls from 40 bits to 0, so the 12 digits keep their written order.
    for (int i = 0; i < 6; ++i)
        m_Data4[2 + i] = static_cast<uint8_t>(node >> (8 * (5 - i)));

    m_Comment.clear();
    // The search begins after the last digit, so a closing brace or other text before the slashes
    // is ignored.
    size_t slashes = text.find(L"//", pos);
    if (slashes != std::wstring::npos) {
        size_t start = slashes + 2;
        while (start < text.size() && (text[start] == L' ' || text[start] == L'\t'))
            ++start;
        m_Comment = text.substr(start);
    }
}

bool cGuid::isNull() const noexcept
{
    if (m_Data1 || m_Data2 || m_Data3)
        return false;
    for (uint8_t b : m_Data4)
        if (b)
            return false;
    return true;
}

std::wstring cGuid::toString() const
{
    // The text is always 38 characters, 39 with its terminator.
    wchar_t buffer[40];
    std::swprintf(buffer, 40, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", m_Data1, m_Data2, m_Data3,
                  m_Data4[0], m_Data4[1], m_Data4[2], m_Data4[3], m_Data4[4], m_Data4[5], m_Data4[6], m_Data4[7]);
    return buffer;
}

bool cGuid::operator==(const cGuid& o) const noexcept
{
    return m_Data1 == o.m_Data1 && m_Data2 == o.m_Data2 && m_Data3 == o.m_Data3 && m_Data4 == o.m_Data4;
}

// Compares field by field from the first, consistently with ==: two values are equal exactly when
// neither is less than the other.
bool cGuid::operator<(const cGuid& o) const noexcept
{
    if (m_Data1 != o.m_Data1)
        return m_Data1 < o.m_Data1;
    if (m_Data2 != o.m_Data2)
        return m_Data2 < o.m_Data2;
    if (m_Data3 != o.m_Data3)
        return m_Data3 < o.m_Data3;
    return m_Data4 < o.m_Data4;
}

} // namespace torvane
