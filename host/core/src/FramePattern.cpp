/*
 * Splits a file pattern such as "shot_%04d.png" into prefix, number field and suffix, then uses
 * these parts both ways: format writes the name of a frame and match reads the number back.
 * numbersPresent applies match to a folder's entries to find the frames on disk.
 */
#include "lxhost/FramePattern.h"

#include <dirent.h>

#include <cctype>

#include "lxhost/HostError.h"

namespace lxhost {

FramePattern::FramePattern(const std::string& pattern) : m_Text(pattern)
{
    // Text goes to the prefix until the field is met, then to the suffix.
    std::string* out = &m_Prefix;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%') {
            *out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            *out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool zero = false;
        if (j < pattern.size() && pattern[j] == '0') {
            zero = true;
            ++j;
        }
        int width = 0;
        // Stopping at 100 keeps a long run of digits from overflowing width; the leftover digit or
        // the limit of 32 then refuses it.
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && width < 100)
            width = width * 10 + (pattern[j++] - '0');
        if (j >= pattern.size() || (pattern[j] != 'd' && pattern[j] != 'i') || width > 32)
            throw HostError("file pattern '" + pattern + "' has a '%' that is not a frame-number field (%d, %04d)");
        if (m_HasField)
            throw HostError("file pattern '" + pattern + "' has more than one frame-number field");
        m_HasField = true;
        m_ZeroPad = zero;
        m_Width = width;
        out = &m_Suffix;
        i = j;
    }
}

std::string FramePattern::format(int frame) const
{
    if (!m_HasField)
        return m_Prefix;
    // Widened before negating, because the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(frame < 0 ? -static_cast<long long>(frame) : frame);
    const bool negative = frame < 0;
    const size_t width = static_cast<size_t>(m_Width);
    std::string number;
    if (m_ZeroPad) {
        // The sign takes part of the width: -5 in %04d becomes "-005".
        const size_t used = digits.size() + (negative ? 1 : 0);
        number = (negative ? "-" : "") + std::string(width > used ? width - used : 0, '0') + digits;
    } else {
        number = (negative ? "-" : "") + digits;
        if (number.size() < width)
            number = std::string(width - number.size(), ' ') + number;
    }
    return m_Prefix + number + m_Suffix;
}

std::optional<int> FramePattern::match(const std::string& text) const
{
    if (!m_HasField)
        return text == m_Prefix ? std::optional<int>(1) : std::nullopt;
    // Requires at least one character between prefix and suffix, which also keeps the two from
    // overlapping.
    if (text.size() <= m_Prefix.size() + m_Suffix.size())
        return std::nullopt;
    if (text.compare(0, m_Prefix.size(), m_Prefix) != 0 ||
        text.compare(text.size() - m_Suffix.size(), m_Suffix.size(), m_Suffix) != 0)
        return std::nullopt;
    const std::string middle = text.substr(m_Prefix.size(), text.size() - m_Prefix.size() - m_Suffix.size());
    if (middle.size() > 9)
        return std::nullopt;
    for (char c : middle)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    const int number = std::stoi(middle);
    // Writing the number back refuses wrong padding: for %04d, "12" would be "0012".
    if (format(number) != text)
        return std::nullopt;
    return number;
}

// Gives nullopt for a folder that cannot be opened and an empty list for one without matches.
// Numbers come in directory order, unsorted.
std::optional<std::vector<int>> FramePattern::numbersPresent() const
{
    const size_t slash = m_Prefix.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_Prefix.substr(0, slash + 1);
    const size_t below = m_Suffix.find('/');
    // The field may stand in a folder name: for "a/%d/x.png" the entry "12" is tested as
    // "a/12/x.png", without looking whether that file exists.
    const std::string rest = below == std::string::npos ? std::string() : m_Suffix.substr(below);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<int> numbers;
    while (dirent* entry = ::readdir(dir))
        if (auto n = match(folder + entry->d_name + rest))
            numbers.push_back(*n);
    ::closedir(dir);
    return numbers;
}

} // namespace lxhost
