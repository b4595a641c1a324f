#pragma once
// The timer's parameter keys that its own classes and its tests name. The style keys the timer shares with the
// counter are in StyledTextKeys.h; the page makes both from its tables.
namespace allplugins::timer {

inline constexpr const wchar_t* kText = L"Text";       // the template: its digits are the start value
inline constexpr const wchar_t* kCountUp = L"countup"; // off counts down
inline constexpr const wchar_t* kCountDown = L"countdown";
inline constexpr const wchar_t* kTextType = L"TextType";   // 0 seconds, 1 tenths, 2 hundredths, 3 thousandths
inline constexpr const wchar_t* kStartTime = L"startTime"; // first frame of the count
inline constexpr const wchar_t* kEndTime = L"endTime";     // last frame of the count
inline constexpr const wchar_t* kHoldStart = L"holdStartT";
inline constexpr const wchar_t* kHoldStartLength = L"holdStartLength"; // frames, negative: back from the start
inline constexpr const wchar_t* kHoldEnd = L"holdEndT";
inline constexpr const wchar_t* kHoldEndLength = L"holdEndLength"; // frames after the end
inline constexpr const wchar_t* kFadeIn = L"fadeIn";               // frames
inline constexpr const wchar_t* kFadeOut = L"fadeOut";             // frames, negative
inline constexpr const wchar_t* kFade = L"fade";                   // overall opacity, percent
inline constexpr const wchar_t* kWithBackground = L"withBG";       // "no video": the picture cleared under the text
inline constexpr const wchar_t* kDuration = L"duration";           // the range's length as text
inline constexpr const wchar_t* kSetIn = L"setIn";
inline constexpr const wchar_t* kSetOut = L"setOut";
inline constexpr const wchar_t* kSetAll = L"setAll";
inline constexpr const wchar_t* kFontInitial = L"FontInitial"; // index into "?", "A" to "Z"
inline constexpr const wchar_t* kFontName = L"FontName";       // index into the families of that initial
inline constexpr const wchar_t* kEventName = L"eventname";
inline constexpr const wchar_t* kEventNameHoldEnd = L"eventnameHoldEnd";
inline constexpr const wchar_t* kEventNameHoldStart = L"eventnameHoldStart";

inline constexpr const wchar_t* kRotation = L"rotation"; // degrees

// The timer's own tabs, beside those the counter shares.
inline constexpr const wchar_t* kTabTiming = L"timing";
inline constexpr const wchar_t* kTabAppearance = L"appearance";

// The timer's box: the gradient's edges, the solid fill that replaces it, the border's switch.
inline constexpr const wchar_t* kBoxGradientNorth = L"gradN";
inline constexpr const wchar_t* kBoxGradientEast = L"gradE";
inline constexpr const wchar_t* kBoxGradientSouth = L"gradS";
inline constexpr const wchar_t* kBoxGradientWest = L"gradW";
inline constexpr const wchar_t* kBoxGradientGamma = L"gamma";
inline constexpr const wchar_t* kBoxGradientOff = L"gradOFF";
inline constexpr const wchar_t* kBoxEdgeStyle1 = L"edgeStyle1"; // off: the border takes the gradient
inline constexpr const wchar_t* kBoxEdgeStyle2 = L"edgeStyle2";
inline constexpr const wchar_t* kBoxBorderOn = L"tBorderON";

} // namespace allplugins::timer
