/*
 * Turns a text template and a frame number into the clock's text. timeTextAt takes the digits out
 * of the template, parses them into a count of units, adds or subtracts the steps reached by the
 * frame, formats the result and writes it back over the template's digits. Parsing and formatting
 * must agree on the layout of minutes, seconds and fraction, and both take the fraction's length
 * from fractionDigits. No state is kept between calls.
 */
#include "TimerText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "helpers/NumberConversions.h"

namespace allplugins {

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

// Any overflow gives the largest value, whatever the signs. That is right only because the callers
// here pass no negative numbers, so a sum can leave the range only at the top.
std::int64_t saturatedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? kMost : sum;
}

std::int64_t saturatedMultiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? kMost : product;
}

// Decimal digits as a number; more than 64 bits hold stays at the largest.
std::int64_t digitsValue(const std::wstring& digits)
{
    std::int64_t value = 0;
    for (const wchar_t c : digits)
        value = saturatedAdd(saturatedMultiply(value, 10), c - L'0');
    return value;
}

// Digits of the fraction and units of a second, by unit.
int fractionDigits(int unit) { return unit >= 1 && unit <= 3 ? unit : 0; }

std::int64_t unitsPerSecond(int unit)
{
    static constexpr std::int64_t kScales[] = {1, 10, 100, 1000};
    return kScales[fractionDigits(unit)];
}

std::wstring padded(std::int64_t value, int width)
{
    std::wstring text = std::to_wstring(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), L'0');
    return text;
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

} // namespace

// Cuts from the right. For "13000" in hundredths the fraction is 00, the seconds 30 and the
// minutes 1, which gives 0 + 3000 + 6000 = 9000. Seconds above 59 are accepted: "75" in whole
// seconds counts as 75 and is later written as 115, one minute fifteen.
std::int64_t parseTimeDigits(const std::wstring& digits, int unit)
{
    // Nine zeros in front, so that a short template still has its seconds and minutes.
    const std::wstring p = L"000000000" + digits;
    const std::size_t cut = p.size() - static_cast<std::size_t>(fractionDigits(unit));
    const std::int64_t scale = unitsPerSecond(unit);
    const std::int64_t fraction = digitsValue(p.substr(cut));
    const std::int64_t seconds = digitsValue(p.substr(cut - 2, 2));
    const std::int64_t minutes = digitsValue(p.substr(0, cut - 2));
    return saturatedAdd(saturatedAdd(fraction, saturatedMultiply(scale, seconds)),
                        saturatedMultiply(saturatedMultiply(scale, 60), minutes));
}

// The inverse of parseTimeDigits: 9050 hundredths leave 50 as the fraction and 90 seconds, written
// as "13050". Minutes have at least one digit, so a count below a minute starts with 0.
std::wstring formatTimeDigits(std::int64_t count, int unit, int thousandthsNoise)
{
    std::int64_t v = std::max<std::int64_t>(count, 0);
    std::wstring fraction;
    switch (fractionDigits(unit)) {
    case 1:
        fraction = padded(v % 10, 1);
        v /= 10;
        break;
    case 2:
        fraction = padded(v % 100, 2);
        v /= 100;
        break;
    case 3:
        // The noise must not widen the field: a fourth digit would shift every digit left of it.
        fraction = padded(std::min<std::int64_t>(v % 1000 + thousandthsNoise, 999), 3);
        v /= 1000;
        break;
    default: break;
    }
    return std::to_wstring(v / 60) + padded(v % 60, 2) + fraction;
}

// Walks both strings from their ends, so "30.00" with "02999" becomes "29.99" and the leading 0 is
// dropped.
std::wstring fitDigitsFromRight(std::wstring pattern, const std::wstring& digits)
{
    std::size_t placed = 0;
    for (std::size_t i = pattern.size(); i-- > 0 && placed < digits.size();)
        if (isDigit(pattern[i]))
            pattern[i] = digits[digits.size() - 1 - placed++];
    return pattern;
}

std::wstring templateDigits(const std::wstring& pattern)
{
    std::wstring digits;
    std::copy_if(pattern.begin(), pattern.end(), std::back_inserter(digits), isDigit);
    return digits;
}

std::int64_t stepsAt(const TimerCount& count, int frame)
{
    // The replacement rate also keeps the divisions below from dividing by zero.
    const float rate = static_cast<float>(count.frameRate > 0 ? count.frameRate : 25);
    const std::int64_t f = frame, s = count.start, e = count.end;
    // Elapsed seconds in single precision, as the clock has always counted them.
    float seconds = 0.0f;
    if (f >= s && f <= e)
        seconds = static_cast<float>(f - s) / rate;
    else if (f > e)
        seconds = count.up ? static_cast<float>(e - s + 1) / rate : static_cast<float>(e - s + 1) / rate - 1.0f / rate;
    // A range that ends before it starts would count backwards.
    seconds = std::max(seconds, 0.0f) * static_cast<float>(unitsPerSecond(count.unit));
    // The value is not negative here, so adding a half and truncating rounds to the nearest step.
    // With frames 0 to 50 at 25 per second in hundredths, a later frame gives 204 counting up and
    // 200 counting down.
    return truncToInt64(static_cast<double>(seconds) + 0.5);
}

bool runsBetween(const TimerCount& count, int frame) { return count.start < frame && frame < count.end; }

std::wstring timeTextAt(const std::wstring& pattern, const TimerCount& count, int frame, int thousandthsNoise)
{
    const std::int64_t start = parseTimeDigits(templateDigits(pattern), count.unit);
    const std::int64_t steps = stepsAt(count, frame);
    // Counting down stops at zero instead of going negative.
    const std::int64_t value = count.up ? saturatedAdd(start, steps) : std::max<std::int64_t>(start - steps, 0);
    return fitDigitsFromRight(pattern, formatTimeDigits(value, count.unit, thousandthsNoise));
}

} // namespace allplugins
