#pragma once
// The strobe's parameter keys: its page makes them, its render reads them.
namespace allplugins::strobe {

inline constexpr const wchar_t* kHoldTime = L"holdTime"; // output frames per held frame
inline constexpr const wchar_t* kSpeed = L"speed";       // label text: the tempo or the slow motion
// The mode, one radio group over two pages: the held frame deinterlaced ("simpleStrobe"),
// or a fade over the hold between its two fields ("fieldsMoveF1" starts from field 1,
// "fieldsMoveF2" from field 0) or into the next source frame ("framesMove").
inline constexpr const wchar_t* kSimpleStrobe = L"simpleStrobe";
inline constexpr const wchar_t* kFieldsMoveF1 = L"fieldsMoveF1";
inline constexpr const wchar_t* kFieldsMoveF2 = L"fieldsMoveF2";
inline constexpr const wchar_t* kFramesMove = L"framesMove";
// Inter-frame motion: deinterlace both layers too.
inline constexpr const wchar_t* kForceDeinterlace = L"forceDei";
// The simple strobe's deinterlace: "sharp" interpolates, its radio partner "smooth" (read by
// nothing) blends.
inline constexpr const wchar_t* kSharp = L"sharp";
inline constexpr const wchar_t* kSmooth = L"smooth";
// The fade's shape: "linear", or "sCurve" (an S-shaped step, which wins when both are on).
inline constexpr const wchar_t* kLinear = L"linear";
inline constexpr const wchar_t* kSCurve = L"sCurve";
// Labels of the "advanced" page.
inline constexpr const wchar_t* kInterlacedSource = L"interlacedSource";
inline constexpr const wchar_t* kProgressiveSource = L"progressiveSource";
inline constexpr const wchar_t* kAddFrameBlend = L"addframeBlend";

} // namespace allplugins::strobe
