/*
 * Strips the log tag from captured lines so that tests can compare, count or search messages
 * alone; the list helpers put every line they look at through the single-line form first, and a
 * line without a tag passes unchanged.
 */
#pragma once
// Log lines as the test reads them: the message after the "[LX - name] " or "[LX-name] " tag.
#include <string>
#include <vector>

namespace lxtest {

inline std::wstring untagged(const std::wstring& line)
{
    if (line.rfind(L"[LX", 0) != 0)
        return line;
    // The first "] " ends the tag, so "[LX - a] b] c" gives "b] c".
    const size_t end = line.find(L"] ");
    return end == std::wstring::npos ? line : line.substr(end + 2);
}

inline std::vector<std::wstring> untagged(const std::vector<std::wstring>& lines)
{
    std::vector<std::wstring> result;
    for (const std::wstring& line : lines)
        result.push_back(untagged(line));
    return result;
}

inline int countLines(const std::vector<std::wstring>& lines, const std::wstring& message)
{
    int count = 0;
    for (const std::wstring& line : lines)
        count += untagged(line) == message ? 1 : 0;
    return count;
}

inline bool hasLineStartingWith(const std::vector<std::wstring>& lines, const std::wstring& start)
{
    for (const std::wstring& line : lines)
        if (untagged(line).rfind(start, 0) == 0)
            return true;
    return false;
}

} // namespace lxtest
