#pragma once
// The timer's time text. A template such as "Lap time: 30.00 secs." holds the clock's start value in its digits;
// every frame the digits are rewritten with the value reached by counting from it. A count is a whole number of
// units (seconds, tenths, hundredths or thousandths by the unit chosen); its digit form is the minutes (as many
// digits as they need), two digits of seconds and the fraction's digits. There are no hours.
//
// Counts are 64-bit and saturate: a template of many digits never wraps round to a small or negative value.
#include <cstdint>
#include <string>

namespace allplugins {

// The template's digits as a count: the last digits are the fraction (one, two or three by the unit), the two
// before them the seconds, all before those the minutes. Any unit other than 1 to 3 has no fraction.
std::int64_t parseTimeDigits(const std::wstring& digits, int unit);

// A count (not negative) as minutes, two digits of seconds and the unit's fraction digits. The noise (1 to 9, or
// 0 for none) is added to the thousandths, which stay within 999.
std::wstring formatTimeDigits(std::int64_t count, int unit, int thousandthsNoise);

// The template with its digits replaced from the right by the digits given; template digits left of them keep
// their values, leading digits that find no place are dropped, and nothing but digits changes.
std::wstring fitDigitsFromRight(std::wstring pattern, const std::wstring& digits);

// Everything of the template that is a decimal digit, in order.
std::wstring templateDigits(const std::wstring& pattern);

struct TimerCount {
    int start = 0;      // first frame of the count
    int end = 50;       // last frame of the count
    bool up = true;     // false counts down
    int unit = 0;       // 0 seconds, 1 tenths, 2 hundredths, 3 thousandths
    int frameRate = 25; // 0 or less counts as 25
};

// The steps counted by frame: before the start none, within the range the frames since the start, after the
// end one frame more than the range counting up, the range's frames counting down (the end frame's value stays).
std::int64_t stepsAt(const TimerCount& count, int frame);

// Whether the clock is running strictly between the first and the last frame: only then do the thousandths get
// their noise (otherwise they would end in the same digit on every frame at a fixed rate).
bool runsBetween(const TimerCount& count, int frame);

// The template's text at the frame; the noise as for formatTimeDigits.
std::wstring timeTextAt(const std::wstring& pattern, const TimerCount& count, int frame, int thousandthsNoise);

} // namespace allplugins
