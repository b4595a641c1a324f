#pragma once
// The quad split's parameter keys: its page makes them, its render reads them.
namespace allplugins::quadsplit {

// What each quarter shows (an index into kSourceItems), quarters in drawing order: left
// top, left bottom, right top, right bottom.
inline constexpr const wchar_t* kSourceKeys[4] = {L"clip1Src", L"clip2Src", L"clip3Src", L"clip4Src"};
// The clip selectors, one a quarter; a quarter whose source is kSourceClip shows its own.
inline constexpr const wchar_t* kClipKeys[4] = {L"Clip1", L"Clip2", L"Clip3", L"Clip4"};
inline constexpr int kSourceNone = 0;
inline constexpr int kSourceMain = 1;
inline constexpr int kSourceClip = 2;

inline constexpr const wchar_t* kCrop = L"crop";        // 0 to 100: narrows the window to its centre
inline constexpr const wchar_t* kCentrePad = L"centre"; // pixels from the picture centre

} // namespace allplugins::quadsplit
