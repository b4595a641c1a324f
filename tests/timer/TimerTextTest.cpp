// The clock's text rules on their own: what no host can hand the plug-in through lxhost (a frame rate of 0, a
// template beyond 64 bits), and the pieces' edge cases by the worked figures of the clock's rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "TimerText.h"

using namespace allplugins;

TEST(TimerText, DigitsAndCountsBothWays)
{
    struct Case {
        const wchar_t* digits;
        int unit;
        std::int64_t count;
        const wchar_t* formatted;
    };
    const Case cases[] = {
        // "Lap time: 30.00 secs." in hundredths: 30 seconds.
        {L"3000", 2, 3000, L"03000"},
        {L"", 0, 0, L"000"},
        // 62 minutes 5 seconds in seconds.
        {L"6205", 0, 62 * 60 + 5, L"6205"},
        // The last three digits are thousandths: 00:30.000 starts at 30000.
        {L"0030000", 3, 30000, L"030000"},
        {L"12345", 1, (12 * 60 + 34) * 10 + 5, L"12345"},
        // A unit outside 0 to 3 has no fraction.
        {L"0130", 7, 90, L"130"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit);
        EXPECT_EQ(parseTimeDigits(c.digits, c.unit), c.count);
        EXPECT_EQ(formatTimeDigits(c.count, c.unit, 0), c.formatted);
    }
}

TEST(TimerText, TemplatesBeyond64BitsSaturate)
{
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(parseTimeDigits(std::wstring(40, L'9'), 2), most);
    // Counting up from the largest count stays there.
    const TimerCount count{.start = 0, .end = 100, .up = true, .unit = 0, .frameRate = 25};
    const std::wstring pattern(40, L'9');
    EXPECT_EQ(timeTextAt(pattern, count, 50, 0), fitDigitsFromRight(pattern, formatTimeDigits(most, 0, 0)));
}

TEST(TimerText, ThousandthsNoiseStaysWithinItsField)
{
    EXPECT_EQ(formatTimeDigits(1995, 3, 9), L"001999");
    EXPECT_EQ(formatTimeDigits(1990, 3, 5), L"001995");
}

TEST(TimerText, FittingFromTheRight)
{
    EXPECT_EQ(fitDigitsFromRight(L"Lap time: 30.00 secs.", L"02900"), L"Lap time: 29.00 secs.");
    EXPECT_EQ(fitDigitsFromRight(L"no digits", L"123"), L"no digits");
    EXPECT_EQ(fitDigitsFromRight(L"77:00:00", L"105"), L"77:01:05");
}

TEST(TimerText, StepsByFrame)
{
    struct Case {
        const char* name;
        TimerCount count;
        int frame;
        std::int64_t steps;
    };
    const Case cases[] = {
        {"before the start", {.start = 10, .end = 50}, 5, 0},
        {"on the start", {.start = 10, .end = 50}, 10, 0},
        {"25 frames in", {.start = 10, .end = 50}, 35, 1},
        {"hundredths", {.start = 10, .end = 50, .unit = 2}, 35, 100},
        // After the end: counting up 41 frames, 1.64 s; counting down 40, 1.6 s.
        {"after the end, up", {.start = 10, .end = 50, .up = true, .unit = 2}, 70, 164},
        {"after the end, down", {.start = 10, .end = 50, .up = false, .unit = 2}, 70, 160},
        // A rate of 0 or less counts as 25.
        {"rate 0", {.start = 10, .end = 50, .unit = 2, .frameRate = 0}, 35, 100},
        {"rate -30", {.start = 10, .end = 50, .unit = 2, .frameRate = -30}, 35, 100},
        {"rate 50", {.start = 10, .end = 50, .unit = 2, .frameRate = 50}, 35, 50},
        // A range that ends before it starts never counts backwards.
        {"reversed range", {.start = 50, .end = 10, .unit = 2}, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stepsAt(c.count, c.frame), c.steps);
    }
}
