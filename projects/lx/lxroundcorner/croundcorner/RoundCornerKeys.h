#pragma once
// The rounded corners' parameter keys: its page makes them, its render reads them.
namespace allplugins::roundcorner {

inline constexpr const wchar_t* kRadius = L"Radius"; // percent of half the window's shorter side
inline constexpr const wchar_t* kFacets = L"facets"; // points on each rounded corner
inline constexpr const wchar_t* kSoft = L"Soft";     // width of the soft edge in pixels
// Which corners are rounded, as seen in the picture.
inline constexpr const wchar_t* kTopLeft = L"TL";
inline constexpr const wchar_t* kTopRight = L"TR";
inline constexpr const wchar_t* kBottomLeft = L"BL";
inline constexpr const wchar_t* kBottomRight = L"BR";
// The window's corners in picture pixels from the top-left corner, and the pan of the
// picture inside it in pixels from the picture centre.
inline constexpr const wchar_t* kBottomLeftPad = L"bottomLeft";
inline constexpr const wchar_t* kTopRightPad = L"topRight";
inline constexpr const wchar_t* kCentrePad = L"centre";

// The facets slider; the render holds stored values within it too: far above it a corner
// would ask for more points than memory holds.
inline constexpr float kFacetsMinimum = 2.0f;
inline constexpr float kFacetsMaximum = 20.0f;

} // namespace allplugins::roundcorner
