#pragma once
// The monochrome effect's parameter keys, one a radio of its one group: its page makes
// them, its renderer reads them.
namespace allplugins::monochrome {

inline constexpr const wchar_t* kItu = L"ITU";
inline constexpr const wchar_t* kCcir = L"CCIR";
inline constexpr const wchar_t* kBlueOnly = L"BLUE_ONLY";
inline constexpr const wchar_t* kGreenOnly = L"GREEN_ONLY";
inline constexpr const wchar_t* kRedOnly = L"RED_ONLY";
inline constexpr const wchar_t* kBypass = L"bypass";
inline constexpr const wchar_t* kLinear = L"LINEAR";

} // namespace allplugins::monochrome
