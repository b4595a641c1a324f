#pragma once
// The bloom effect's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::bloom {

inline constexpr const wchar_t* kStrength = L"strength";
inline constexpr const wchar_t* kMix = L"mix";
inline constexpr const wchar_t* kIterations = L"iterations";
inline constexpr const wchar_t* kSpread = L"spread";
inline constexpr const wchar_t* kSaturation = L"sat";

// The strength, mix, spread and saturation sliders all run 0..100 (percent); the renderer
// holds stored values within that too: far outside it the mix runs every pixel to black
// or white.
inline constexpr float kPercentMinimum = 0.0f;
inline constexpr float kPercentMaximum = 100.0f;

} // namespace allplugins::bloom
