#include "helpers/TextFormat.h"

#include "torvane/Utf8.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <vector>

namespace allplugins {

namespace {

// Numbers in the suite's texts and log lines read the same whatever locale the host process
// runs in ("6.7%", never "6,7%"): while it lives, the calling thread formats numbers as the
// C locale does and keeps every other part of its locale (the character set of its texts).
class CNumbersScope {
public:
    CNumbersScope()
    {
        // The usual case, a process in the C locale or one with the same numbers, costs nothing.
        if (std::strcmp(nl_langinfo(RADIXCHAR), ".") == 0 && nl_langinfo(THOUSEP)[0] == '\0')
            return;
        m_Previous = uselocale(static_cast<locale_t>(nullptr));
        const locale_t copy = duplocale(m_Previous);
        if (copy == static_cast<locale_t>(nullptr))
            return;
        m_CNumbers = newlocale(LC_NUMERIC_MASK, "C", copy);
        if (m_CNumbers == static_cast<locale_t>(nullptr)) {
            freelocale(copy);
            return;
        }
        uselocale(m_CNumbers);
    }
    ~CNumbersScope()
    {
        if (m_CNumbers == static_cast<locale_t>(nullptr))
            return;
        uselocale(m_Previous);
        freelocale(m_CNumbers);
    }
    CNumbersScope(const CNumbersScope&) = delete;
    CNumbersScope& operator=(const CNumbersScope&) = delete;

private:
    locale_t m_Previous = static_cast<locale_t>(nullptr);
    locale_t m_CNumbers = static_cast<locale_t>(nullptr);
};

} // namespace

int formatToBufferV(wchar_t* buffer, size_t capacity, const wchar_t* format, va_list args)
{
    if (!buffer || capacity == 0)
        return 0;
    buffer[0] = L'\0';
    if (!format)
        return 0;
    const CNumbersScope cNumbers;

    va_list attempt;
    va_copy(attempt, args);
    int written = std::vswprintf(buffer, capacity, format, attempt);
    va_end(attempt);
    if (written >= 0)
        return written;

    // vswprintf refuses a result that does not fit: format into a growing scratch
    // buffer and keep the part that fits.
    for (size_t size = capacity * 2; size <= (1u << 22); size *= 2) {
        std::vector<wchar_t> scratch(size);
        va_copy(attempt, args);
        written = std::vswprintf(scratch.data(), size, format, attempt);
        va_end(attempt);
        if (written >= 0) {
            size_t keep = std::min(static_cast<size_t>(written), capacity - 1);
            std::wmemcpy(buffer, scratch.data(), keep);
            buffer[keep] = L'\0';
            return static_cast<int>(keep);
        }
    }
    buffer[0] = L'\0'; // not formattable (an encoding error)
    return 0;
}

int formatToBufferN(wchar_t* buffer, size_t capacity, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    int written = formatToBufferV(buffer, capacity, format, args);
    va_end(args);
    return written;
}

void splitLines(const std::wstring& text, StringList& pieces, const std::wstring& delimiters)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = text.find_first_not_of(delimiters, pos);
        if (start == std::wstring::npos)
            break;
        size_t end = text.find_first_of(delimiters, start);
        if (end == std::wstring::npos)
            end = text.size();
        pieces.push_back(text.substr(start, end - start));
        pos = end;
    }
}

std::wstring widen(const std::string& text) { return torvane::fromUtf8(text, true); }

void narrowToWide(const char* text, wchar_t* output)
{
    if (!output)
        return;
    std::wstring wide = text ? widen(text) : std::wstring();
    std::wmemcpy(output, wide.c_str(), wide.size() + 1);
}

int narrowToWideN(const char* text, wchar_t* output, int capacity)
{
    if (!output || capacity <= 0)
        return 0;
    std::wstring wide = text ? widen(text) : std::wstring();
    if (static_cast<int>(wide.size()) + 1 > capacity)
        return 0;
    std::wmemcpy(output, wide.c_str(), wide.size() + 1);
    return static_cast<int>(wide.size()) + 1;
}

std::string toUtf8(const std::wstring& text) { return torvane::toUtf8(text); }

} // namespace allplugins
