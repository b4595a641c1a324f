#pragma once
// The half-line deinterlacer's parameter keys. No page control makes them: a host holding
// values for them changes the render, else the fallbacks apply.
namespace allplugins::dalmor {

// Alpha (0..255) of the colour the output is cleared to when the input is not kept.
inline constexpr const wchar_t* kBackAlpha = L"BackAlpha";
// On (the fallback): the input frame stays under the averaged picture.
inline constexpr const wchar_t* kSourceOn = L"SourceON";
// On: the frame is worked in 16 bits a sample (with alpha), else in 8.
inline constexpr const wchar_t* kSixteenBit = L"64BitColor";

} // namespace allplugins::dalmor
