#pragma once
// The scanlines effect's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::scanlines {

inline constexpr const wchar_t* kLines = L"lines";
inline constexpr const wchar_t* kStrength = L"strength";

// The sliders' ranges, which the renderer also holds stored values within: the shader
// divides by 11 - strength.
inline constexpr float kLinesMinimum = 10.0f;
inline constexpr float kLinesMaximum = 400.0f;
inline constexpr float kStrengthMinimum = 0.0f;
inline constexpr float kStrengthMaximum = 9.0f;

} // namespace allplugins::scanlines
