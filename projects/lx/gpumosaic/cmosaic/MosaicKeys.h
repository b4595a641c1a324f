#pragma once
// The mosaic effect's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::mosaic {

inline constexpr const wchar_t* kSize = L"size";
inline constexpr const wchar_t* kLightX = L"lightX";
inline constexpr const wchar_t* kLightY = L"lightY";
inline constexpr const wchar_t* kTrim = L"trim";
inline constexpr const wchar_t* kLamp = L"lamp";
inline constexpr const wchar_t* kSoft = L"soft";
inline constexpr const wchar_t* kSourceMix = L"sourceMix";
inline constexpr const wchar_t* kPreAlpha = L"preAlpha";

} // namespace allplugins::mosaic
