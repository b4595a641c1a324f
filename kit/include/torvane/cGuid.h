#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "torvane/Export.h"

namespace torvane {

// A 128-bit identifier with the comment that followed it in its text.
//
// Text form: anything before the first hexadecimal digit is skipped (so "{" and "{{"
// read alike), then up to eight digits for the first group, then "-" and groups of
// four, four, four and twelve digits. The comment is what follows a "//" after the
// digits, leading blanks and tabs skipped; without "//" it is empty.
// A text without any hexadecimal digit throws cNotFound; a malformed group throws
// cBadFormat.
class TORVANE_API cGuid {
public:
    cGuid() = default;
    explicit cGuid(const std::wstring& text);
    explicit cGuid(const wchar_t* text);
    explicit cGuid(const std::string& text);
    explicit cGuid(const char* text);

    uint32_t data1() const noexcept { return m_Data1; }
    uint16_t data2() const noexcept { return m_Data2; }
    uint16_t data3() const noexcept { return m_Data3; }
    const std::array<uint8_t, 8>& data4() const noexcept { return m_Data4; }

    const std::wstring& getComment() const noexcept { return m_Comment; }
    bool isNull() const noexcept;

    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, without the comment.
    std::wstring toString() const;

    // Identity compares the 128 bits only; the comment is a label.
    bool operator==(const cGuid& other) const noexcept;
    bool operator!=(const cGuid& other) const noexcept { return !(*this == other); }
    bool operator<(const cGuid& other) const noexcept;

private:
    void parse(const std::wstring& text);

    uint32_t m_Data1 = 0;
    uint16_t m_Data2 = 0;
    uint16_t m_Data3 = 0;
    std::array<uint8_t, 8> m_Data4{};
    std::wstring m_Comment;
};

} // namespace torvane
