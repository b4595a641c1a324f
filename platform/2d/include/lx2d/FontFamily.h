#pragma once
// A font family of the installed collection, found by name (case-insensitive). A name that is not installed
// gives a family whose status is FontFamilyNotFound.
#include <string>

#include <lx2d/Status.h>

namespace lx2d {

// Longest family name handed out, terminator included.
constexpr int LF_FACESIZE = 32;

class FontFamily {
public:
    FontFamily();
    explicit FontFamily(const wchar_t* name);

    // The families that generic sans-serif, serif and monospace text falls back on; always available when any
    // font is installed.
    static const FontFamily* GenericSansSerif();
    static const FontFamily* GenericSerif();
    static const FontFamily* GenericMonospace();

    // The installed name, cut to LF_FACESIZE - 1 characters. The language is not used (names are neutral).
    Status GetFamilyName(wchar_t name[LF_FACESIZE], unsigned short language = 0) const;
    bool IsAvailable() const { return !name_.empty(); }
    Status GetLastStatus() const { return status_; }

    // For the layer's own use: the full installed name (empty when not available).
    const std::wstring& name() const { return name_; }

private:
    std::wstring name_;
    Status status_ = Ok;
};

} // namespace lx2d
