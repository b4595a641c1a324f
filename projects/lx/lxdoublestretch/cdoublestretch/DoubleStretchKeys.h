#pragma once
// The double stretch's own parameter keys; the squeeze and the protect buttons are the
// strip stretch's (StripStretchKeys.h).
namespace allplugins::doublestretch {

inline constexpr const wchar_t* kStretchBoth = L"stretchBoth"; // percent that scales the growth, 0..150
inline constexpr const wchar_t* kStretchLeft = L"StretchXL";   // left amount, -100 (most) ..0
inline constexpr const wchar_t* kStretchRight = L"StretchXR";  // right amount, 0..100
inline constexpr const wchar_t* kTrim = L"TrimLR";             // horizontal shift in pixels, before the squeeze
inline constexpr const wchar_t* kProtect = L"protect";         // the "protected" caption over the buttons

} // namespace allplugins::doublestretch
