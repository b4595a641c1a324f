#pragma once
// The counter's parameter keys that its own classes and its tests name.
// The style keys the counter shares with the timer are in StyledTextKeys.h; the page makes both from its tables.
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

// The counter's text: its aspect, and the sheens over its face and its outline.
inline constexpr const wchar_t* kAspect = L"Aspect";
inline constexpr const wchar_t* kFaceSheenOn = L"faceGradON";
inline constexpr const wchar_t* kFaceSheenAngle = L"faceGradAngle";
inline constexpr const wchar_t* kFaceSheenWidth = L"faceGradWid";
inline constexpr const wchar_t* kFaceSheenRepeats = L"faceGradReps";
inline constexpr const wchar_t* kFaceSheenColour = L"faceGradColor";
inline constexpr const wchar_t* kFaceSheenOpacity = L"faceGradOpac";
inline constexpr const wchar_t* kFaceTrimY = L"faceTrimY";
inline constexpr const wchar_t* kOutlineSheenOn = L"borderGradON";
inline constexpr const wchar_t* kOutlineSheenAngle = L"borderGradAngle";
inline constexpr const wchar_t* kOutlineSheenWidth = L"borderGradWid";
inline constexpr const wchar_t* kOutlineSheenRepeats = L"borderGradReps";
inline constexpr const wchar_t* kOutlineSheenColour = L"borderSheenColor";
inline constexpr const wchar_t* kOutlineSheenOpacity = L"borderGradOpac";

// The counter's box: its gradient fill and the sheen over it.
inline constexpr const wchar_t* kBoxGradientOn = L"gradON";
inline constexpr const wchar_t* kBoxGradientAngle = L"gradAngle";
inline constexpr const wchar_t* kBoxGradientTrimY = L"boxTrimY"; // not the style engine's "BoxTrimY"
inline constexpr const wchar_t* kBoxBorderOn = L"tBoxBorderON";
inline constexpr const wchar_t* kBoxBorderGradientOn = L"BoxBorderGradON";
inline constexpr const wchar_t* kBoxSheenOn = L"boxGradON";
inline constexpr const wchar_t* kBoxSheenAngle = L"boxGradAngle";
inline constexpr const wchar_t* kBoxSheenWidth = L"boxGradWid";
inline constexpr const wchar_t* kBoxSheenOpacity = L"boxGradOpac";
inline constexpr const wchar_t* kBoxSheenColour = L"bSheenColor";

} // namespace allplugins::counter
