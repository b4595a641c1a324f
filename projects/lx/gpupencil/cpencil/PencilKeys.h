#pragma once
// The pencil sketch's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::pencil {

inline constexpr const wchar_t* kLineThickness = L"test";
inline constexpr const wchar_t* kColourWash = L"colorWash";
inline constexpr const wchar_t* kColourStrength = L"colorStrength";
inline constexpr const wchar_t* kContrast = L"contrast";
inline constexpr const wchar_t* kPencilColour = L"PencilColor";
inline constexpr const wchar_t* kColouredPencil = L"enableColor";

// The sliders' ranges, which the renderer also holds stored values within: far outside
// them the contrast and the wash run every pixel to black or white.
inline constexpr float kLineThicknessMinimum = 0.0f;
inline constexpr float kLineThicknessMaximum = 100.0f;
inline constexpr float kColourStrengthMinimum = 0.0f;
inline constexpr float kColourStrengthMaximum = 500.0f;
inline constexpr float kContrastMinimum = 50.0f;
inline constexpr float kContrastMaximum = 500.0f;

} // namespace allplugins::pencil
