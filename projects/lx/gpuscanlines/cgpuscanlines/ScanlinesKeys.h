#pragma once
// The scanlines effect's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::scanlines {

inline constexpr const wchar_t* kLines = L"lines";
inline constexpr const wchar_t* kStrength = L"strength";

} // namespace allplugins::scanlines
