#pragma once
// The keys of a frame range edited on the page (the pause and the flash): the in and out
// frames, the buttons that set them at the current frame, the length text, and the change
// number the page writes on every change so a render object knows its cached picture is
// stale.
namespace allplugins::framerange {

inline constexpr const wchar_t* kStartTime = L"startTime"; // in frame
inline constexpr const wchar_t* kEndTime = L"endTime";     // out frame
inline constexpr const wchar_t* kDuration = L"duration";   // label text
inline constexpr const wchar_t* kSetIn = L"setIn";         // button
inline constexpr const wchar_t* kSetOut = L"setOut";       // button
inline constexpr const wchar_t* kChangeNumber = L"_paramChangedID";

} // namespace allplugins::framerange
