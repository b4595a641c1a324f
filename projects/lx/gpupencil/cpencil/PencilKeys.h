#pragma once
// The pencil sketch's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::pencil {

inline constexpr const wchar_t* kLineThickness = L"test";
inline constexpr const wchar_t* kColourWash = L"colorWash";
inline constexpr const wchar_t* kColourStrength = L"colorStrength";
inline constexpr const wchar_t* kContrast = L"contrast";
inline constexpr const wchar_t* kPencilColour = L"PencilColor";
inline constexpr const wchar_t* kColouredPencil = L"enableColor";

} // namespace allplugins::pencil
