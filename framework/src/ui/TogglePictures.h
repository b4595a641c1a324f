#pragma once
// The pictures of the on/off toggles, which the host reads as files named relative to
// the module text ("UI\HQ_On.bmp", "UI\HQ_Off.bmp"). They are made at build time by the
// ui-assets generator and written as 24-bit Windows bitmaps.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/PicturePainter.h"

namespace allplugins {

// Relative paths as effects hand them to ToggleControl (the host maps the separator).
inline constexpr const wchar_t* kHqOnPicture = L"UI\\HQ_On.bmp";
inline constexpr const wchar_t* kHqOffPicture = L"UI\\HQ_Off.bmp";

// The 40 x 40 "HQ" switch: lit green when on, dark when off.
PicturePainter paintHqToggle(bool on);

// The picture as an uncompressed 24-bit bitmap file (bottom-up rows padded to four bytes;
// alpha is dropped).
std::vector<std::uint8_t> encodeBmp24(const PicturePainter& picture);

// Writes the bytes to the path through a temporary file beside it, so the file appears
// whole or not at all. Returns false (and leaves no file) on failure.
bool writeFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace allplugins
