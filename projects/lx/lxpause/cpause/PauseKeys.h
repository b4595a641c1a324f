#pragma once
// The pause's parameter keys besides its range (FrameRangeKeys.h): its page makes them,
// its render reads them.
#include "FrameRangeKeys.h"

namespace allplugins::pause {

using namespace framerange;

inline constexpr const wchar_t* kBypass = L"bypass";
inline constexpr const wchar_t* kMatchFrameText = L"newEndTC"; // label text
inline constexpr const wchar_t* kPausedText = L"paused";       // label text
inline constexpr const wchar_t* kRefresh = L"refresh";         // button
inline constexpr const wchar_t* kInterlacedSource = L"interlacedSource";
inline constexpr const wchar_t* kProgressiveSource = L"progressiveSource";
// Deinterlacing of the held frame: "sharp" interpolates, its radio partner "smooth" (read
// by nothing) blends, "noDei" shows the frame as it is.
inline constexpr const wchar_t* kSharp = L"sharp";
inline constexpr const wchar_t* kSmooth = L"smooth";
inline constexpr const wchar_t* kNoDeinterlace = L"noDei";
// The field kept: the first ("freezeF1") or the second ("freezeF2").
inline constexpr const wchar_t* kFreezeField1 = L"freezeF1";
inline constexpr const wchar_t* kFreezeField2 = L"freezeF2";
// The name of the pause's timeline event, written when the events are published.
inline constexpr const wchar_t* kEventName = L"eventname";

} // namespace allplugins::pause
