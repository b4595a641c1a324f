#pragma once
// The checkerboard alpha's parameter keys: its page makes them, its render and the page's
// tile count read them.
namespace allplugins::checker4k {

inline constexpr const wchar_t* kMedium = L"Medium";
inline constexpr const wchar_t* kSmall = L"SmallSize";
inline constexpr const wchar_t* kLarge = L"Large";
inline constexpr const wchar_t* kTiny = L"tiny";
// The label that tells the tile count.
inline constexpr const wchar_t* kTileCountText = L"warning1";

} // namespace allplugins::checker4k
