// The world clock's time on a frame, for what lxhost cannot give: a frame rate of 0 or less, frame 0, and the
// first frame whose millisecond product leaves 32 bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "ClockTime.h"

using allplugins::worldclock::ClockTime;
using allplugins::worldclock::clockTimeAtFrame;

TEST(ClockTime, TheTimeOfAFrame)
{
    struct Case {
        const char* name;
        std::int64_t frame;
        int fps, hours, minutes, seconds;
        bool sweep;
        ClockTime expected;
    };
    const Case cases[] = {
        {"frame 1 is the start", 1, 25, 3, 7, 9, true, {3, 7, 9, 0}},
        // 1 / 25 s before the start: -40 ms, the second still the start's (truncation toward zero).
        {"frame 0", 0, 25, 3, 7, 9, true, {3, 7, 9, -40}},
        {"frame 13 sweeping", 13, 25, 0, 0, 0, true, {0, 0, 0, 480}},
        {"frame 13 stepping", 13, 25, 0, 0, 0, false, {0, 0, 0, 0}},
        {"12 draws as 0", 1, 25, 12, 0, 0, true, {0, 0, 0, 0}},
        // 1800 frames at 30 a second are one minute.
        {"a minute at 30 fps", 1801, 30, 11, 45, 0, true, {11, 46, 0, 0}},
        // No rate: 25 frames a second, so frame 26 is one second on.
        {"rate 0", 26, 0, 0, 0, 0, true, {0, 0, 1, 0}},
        {"rate below 0", 26, -30, 0, 0, 0, true, {0, 0, 1, 0}},
        // 2,147,485 x 1000 leaves 32 bits: (2,147,484 / 25) s = 85,899.36 s = 23:51:39.36, shown 11:51:39.360.
        {"frame 2,147,485", 2147485, 25, 0, 0, 0, true, {11, 51, 39, 360}},
    };
    for (const Case& c : cases) {
        const ClockTime t = clockTimeAtFrame(c.frame, c.fps, c.hours, c.minutes, c.seconds, c.sweep);
        EXPECT_EQ(t.hour, c.expected.hour) << c.name;
        EXPECT_EQ(t.minute, c.expected.minute) << c.name;
        EXPECT_EQ(t.second, c.expected.second) << c.name;
        EXPECT_EQ(t.millisecond, c.expected.millisecond) << c.name;
    }
}
