#pragma once
// The film grain's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::filmgrain {

inline constexpr const wchar_t* kStrength = L"strength";
inline constexpr const wchar_t* kMono = L"mono";

} // namespace allplugins::filmgrain
