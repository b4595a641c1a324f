#pragma once
// The GPU channel solo's parameter keys, the radios of its one group: its page makes them,
// its renderer reads them.
namespace allplugins::gpusolorgb {

inline constexpr const wchar_t* kBlueOnly = L"BLUE_ONLY";
inline constexpr const wchar_t* kGreenOnly = L"GREEN_ONLY";
inline constexpr const wchar_t* kRedOnly = L"RED_ONLY";
inline constexpr const wchar_t* kBypass = L"bypass";

} // namespace allplugins::gpusolorgb
