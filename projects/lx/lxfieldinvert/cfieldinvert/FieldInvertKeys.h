#pragma once
// The field inverter's parameter keys: its page makes them (one radio group), its render
// reads them.
namespace allplugins::fieldinvert {

inline constexpr const wchar_t* kSpatial = L"spatial"; // the page default
inline constexpr const wchar_t* kTemporal = L"temporal";
inline constexpr const wchar_t* kBoth = L"both";

} // namespace allplugins::fieldinvert
