#pragma once
// The counter's parameter keys that its own classes and its tests name. The styled-text engine reads the style
// keys by their texts; the page makes them from its tables.
namespace allplugins::counter {

inline constexpr const wchar_t* kText = L"Text"; // the user's text; "~" marks where the number goes
inline constexpr const wchar_t* kCounter = L"Counter";
inline constexpr const wchar_t* kDecimalPoint = L"decimalPoint";
inline constexpr const wchar_t* kThousands = L"thousands";
inline constexpr const wchar_t* kNoFormat = L"noFormat";
inline constexpr const wchar_t* kPadNumbers = L"padNumbers";
inline constexpr const wchar_t* kFade = L"fade";               // global opacity, percent
inline constexpr const wchar_t* kFontInitial = L"FontInitial"; // index into "?", "A" to "Z"
inline constexpr const wchar_t* kFontName = L"FontName";       // index into the families of that initial

} // namespace allplugins::counter
