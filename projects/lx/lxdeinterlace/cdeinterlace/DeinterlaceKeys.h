#pragma once
// The deinterlacer's parameter keys: its page makes them, its render reads them.
namespace allplugins::deinterlace {

// The method radio group, one key a method (the page keeps exactly one on).
inline constexpr const wchar_t* kLineDoubleField1 = L"deiType0";
inline constexpr const wchar_t* kLineDoubleField2 = L"deiType1";
inline constexpr const wchar_t* kInterpolateField1 = L"deiType2"; // the page default
inline constexpr const wchar_t* kInterpolateField2 = L"deiType3";
inline constexpr const wchar_t* kBlendFields = L"deiType4";
// The pixel layout the frame is worked in: a menu of the four item texts below.
inline constexpr const wchar_t* kFormatSelector = L"FormatSelector";
// No control makes it; a host holding it true gets the frame unchanged.
inline constexpr const wchar_t* kBypass = L"bypass";

// The menu's items, compared exactly (underscores included) by the render and the page.
inline constexpr const wchar_t* kFormat8 = L"8 bit_____";
inline constexpr const wchar_t* kFormat16 = L"16 bit_____";
inline constexpr const wchar_t* kFormat8Alpha = L"8 bit + alpha";
inline constexpr const wchar_t* kFormat16Alpha = L"16 bit + alpha";

} // namespace allplugins::deinterlace
