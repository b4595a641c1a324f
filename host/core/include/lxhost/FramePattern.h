#pragma once
// A file name with one printf-style frame-number field ("out_%04d.png"): "%d", "%i",
// "%Nd" or "%0Nd", and "%%" for a percent sign. The host fills the field itself, so a
// pattern is never handed to printf: any other "%" form is refused.
#include <optional>
#include <string>
#include <vector>

namespace lxhost {

class FramePattern {
public:
    // Throws HostError for a malformed pattern or one with several fields.
    explicit FramePattern(const std::string& pattern);

    bool hasField() const { return m_HasField; }
    std::string format(int frame) const;
    // The frame number a file name stands for, when it fits the pattern exactly (as
    // format() would write it).
    std::optional<int> match(const std::string& text) const;
    // The frame numbers, in no order, whose names are there now: the folder that holds the
    // field's part of the path is listed once (where the field is in a folder's name, what
    // is found is that folder). Nothing when that folder cannot be read.
    std::optional<std::vector<int>> numbersPresent() const;

    const std::string& prefix() const { return m_Prefix; }
    const std::string& suffix() const { return m_Suffix; }
    const std::string& text() const { return m_Text; }

private:
    std::string m_Text;
    std::string m_Prefix;
    std::string m_Suffix;
    bool m_HasField = false;
    bool m_ZeroPad = false;
    int m_Width = 0;
};

} // namespace lxhost
