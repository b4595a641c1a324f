#pragma once
// The stretch's own parameter keys; the squeeze and the protect buttons are the strip
// stretch's (StripStretchKeys.h).
namespace allplugins::stretch {

inline constexpr const wchar_t* kStretch = L"StretchX"; // stretch amount of both sides, 0..100
inline constexpr const wchar_t* kTrim = L"TrimX";       // horizontal shift in pixels, before the squeeze

} // namespace allplugins::stretch
