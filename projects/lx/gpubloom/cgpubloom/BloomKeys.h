#pragma once
// The bloom effect's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::bloom {

inline constexpr const wchar_t* kStrength = L"strength";
inline constexpr const wchar_t* kMix = L"mix";
inline constexpr const wchar_t* kIterations = L"iterations";
inline constexpr const wchar_t* kSpread = L"spread";
inline constexpr const wchar_t* kSaturation = L"sat";

} // namespace allplugins::bloom
