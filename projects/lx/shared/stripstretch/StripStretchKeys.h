#pragma once
// Keys both strip-stretch plug-ins make on their pages and read in their render: the squeeze,
// the protect buttons and the label behind them.
namespace allplugins::stripstretch {

inline constexpr const wchar_t* kSqueeze = L"squeezeX"; // horizontal scale of the whole drawing
inline constexpr const wchar_t* kDummy = L"dummy";      // the empty label the protect buttons stand on

// The protect buttons; Stretch has the first five, DoubleStretch all nine.
inline constexpr const wchar_t* kBias1 = L"bias1";
inline constexpr const wchar_t* kBias2 = L"bias2";
inline constexpr const wchar_t* kBias3 = L"bias3";
inline constexpr const wchar_t* kBias4 = L"bias4";
inline constexpr const wchar_t* kBias5 = L"bias5";
inline constexpr const wchar_t* kBias6 = L"bias6";
inline constexpr const wchar_t* kBias7 = L"bias7";
inline constexpr const wchar_t* kBias8 = L"bias8";
inline constexpr const wchar_t* kBias9 = L"bias9";

} // namespace allplugins::stripstretch
