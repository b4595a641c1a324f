#pragma once
// The fade's parameter keys: its page makes them, its render reads them.
namespace allplugins::fade {

inline constexpr const wchar_t* kStrength = L"strength"; // percent
inline constexpr const wchar_t* kColour = L"fadeColour";

} // namespace allplugins::fade
