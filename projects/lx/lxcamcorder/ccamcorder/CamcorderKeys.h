#pragma once
// The viewfinder's parameter keys: its page makes them, its render reads them.
namespace allplugins::camcorder {

inline constexpr const wchar_t* kWidth = L"width";   // bracket thickness
inline constexpr const wchar_t* kSpread = L"spread"; // 0 brackets at the centre, 10 at the frame's corners
inline constexpr const wchar_t* kLength = L"lg";     // bracket arm length
inline constexpr const wchar_t* kOpacity = L"opac";  // percent, of everything drawn
inline constexpr const wchar_t* kRecording = L"recON";
inline constexpr const wchar_t* kTapeEnd = L"tapeEnd";
inline constexpr const wchar_t* kBatteryShown = L"battInd";
inline constexpr const wchar_t* kBatteryLife = L"battLife"; // percent
inline constexpr const wchar_t* kStyle = L"style";          // menu index, see ViewfinderStyle
inline constexpr const wchar_t* kIs24Hour = L"is24Hr";      // menu index: 0 the 24-hour clock, else 12-hour
inline constexpr const wchar_t* kHours = L"HH";
inline constexpr const wchar_t* kMinutes = L"MM";
inline constexpr const wchar_t* kSeconds = L"SS";
// No control edits these: the host fills the last two from the source's time code.
inline constexpr const wchar_t* kTimeCodeStart = L"TimeCodeStart";
inline constexpr const wchar_t* kHostFps = L"__stc_fps__";
inline constexpr const wchar_t* kHostFlag1001 = L"__stc_sourceFlag1001__";

// The looks of the "style" menu.
enum ViewfinderStyle : int {
    kSquareLightMinutes = 0, // the pulsing REC panel, a clock in hours and minutes
    kRoundLightSeconds = 1,  // the blinking lamp, a clock with seconds
    kRoundLightMinutes = 2,  // the blinking lamp, a clock in hours and minutes
};

} // namespace allplugins::camcorder
