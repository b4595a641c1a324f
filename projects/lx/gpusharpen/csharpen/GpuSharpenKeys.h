#pragma once
// The GPU sharpen's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::gpusharpen {

inline constexpr const wchar_t* kOffset = L"offset";
inline constexpr const wchar_t* kStrength = L"strength";

} // namespace allplugins::gpusharpen
