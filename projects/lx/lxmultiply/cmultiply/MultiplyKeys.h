#pragma once
// The multiply's parameter keys: its page makes them, its render reads them.
namespace allplugins::multiply {

inline constexpr const wchar_t* kFixed = L"fast";   // the first tab: tiles are drawn only while on
inline constexpr const wchar_t* kRepeats = L"xByx"; // tiles across and down, truncated
inline constexpr const wchar_t* kSpread = L"spaceMeOut";
inline constexpr const wchar_t* kBorderOff = L"borderoff";
inline constexpr const wchar_t* kBorder = L"border"; // rounded tiles with a soft edge
inline constexpr const wchar_t* kBackground = L"colorBG";
inline constexpr const wchar_t* kCornerRadius = L"rad"; // percent of half the shorter side
inline constexpr const wchar_t* kSoftness = L"radSoft"; // pixels
inline constexpr const wchar_t* kCentrePad = L"centre"; // shown, but moves nothing

// The repeat count's slider; the render holds stored counts within it too: below 1 the
// count would divide by zero, far above it the tiles would run into the millions.
inline constexpr float kRepeatsMinimum = 1.0f;
inline constexpr float kRepeatsMaximum = 24.0f;

} // namespace allplugins::multiply
