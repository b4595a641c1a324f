#pragma once
// The world clock's parameter keys: its page makes them, its render reads them.
#include <array>

namespace allplugins::worldclock {

// Size radios (scale 1, 0.75, 0.5, 0.25) and gap radios (10, 50, 100, 150 between clocks).
inline constexpr std::array<const wchar_t*, 4> kSizeKeys = {L"size1", L"size2", L"size3", L"size4"};
inline constexpr std::array<const wchar_t*, 4> kGapKeys = {L"gap1", L"gap2", L"gap3", L"gap4"};
// The start time.
inline constexpr const wchar_t* kHours = L"HH";
inline constexpr const wchar_t* kMinutes = L"MM";
inline constexpr const wchar_t* kSeconds = L"SS";
// The look, 0 to 5: plain, classic, red & chrome, green & chrome, roman & rosewood, roman & gold.
inline constexpr const wchar_t* kStyle = L"vStyle";
// The first clock's centre, in frame pixels.
inline constexpr const wchar_t* kClockPos = L"ClockPos";
inline constexpr const wchar_t* kClockPosX = L"ClockPos.x";
inline constexpr const wchar_t* kClockPosY = L"ClockPos.y";
// Picture switches: their widget names are their keys.
inline constexpr const wchar_t* kDarkFace = L"Page1W_ToggleFace";
inline constexpr const wchar_t* kSweepSeconds = L"Page1W_sweepSeconds";

// One city: its switch, caption, sign ("none", "+", "-"), hours (index 0 to 11) and minutes (index times the
// city's minute step).
struct CityKeys {
    const wchar_t* shown;
    const wchar_t* name;
    const wchar_t* sign;
    const wchar_t* hours;
    const wchar_t* minutes;
    int minuteStep;
};

inline constexpr std::array<CityKeys, 5> kCities = {{
    {L"Page1W_tCityA", L"cityA", L"offsetAPN", L"offsetAHH", L"offsetAMM", 30},
    {L"Page1W_tCityB", L"cityB", L"offsetBPN", L"offsetBHH", L"offsetBMM", 30},
    {L"Page1W_tCityC", L"cityC", L"offsetCPN", L"offsetCHH", L"offsetCMM", 30},
    {L"Page1W_tCityD", L"cityD", L"offsetDPN", L"offsetDHH", L"offsetDMM", 30},
    {L"Page1W_tCityE", L"cityE", L"offsetEPN", L"offsetEHH", L"offsetEMM", 45},
}};

// Index of the sign menu's "-": the city's offset is taken off the base time.
inline constexpr int kSignMinus = 2;

} // namespace allplugins::worldclock
