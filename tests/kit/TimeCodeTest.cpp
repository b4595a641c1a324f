/*
 * Checks cTimeCode, which stands for a count of frames since midnight and converts to and from
 * hour, minute, second and frame labels. Drop-frame skips labels, never frames, so labels and
 * count must agree both ways. Sums work on the count and wrap at a full day; a ";" before the
 * frame number marks drop-frame text.
 */
#include <gtest/gtest.h>

#include "torvane/cTimeCode.h"

using torvane::cTimeCode;
using torvane::kFps25;
using torvane::kFps30;
using torvane::kFps60;

TEST(TimeCode, PartsToFrameCounts)
{
    struct Case {
        int h, m, s, f;
        torvane::eFps fps;
        bool drop;
        int frames;
        const wchar_t* text;
    };
    // Counts worked out by hand: non-drop is ((h*60+m)*60+s)*rate+f; drop-frame removes
    // 2 (or 4 at 60) labels for each minute that is not a multiple of ten.
    const Case cases[] = {
        {1, 2, 3, 4, kFps25, false, 93079, L"01:02:03:04"}, {0, 0, 59, 29, kFps30, true, 1799, L"00:00:59;29"},
        {0, 1, 0, 2, kFps30, true, 1800, L"00:01:00;02"},   {0, 9, 59, 29, kFps30, true, 17981, L"00:09:59;29"},
        {0, 10, 0, 0, kFps30, true, 17982, L"00:10:00;00"}, {10, 0, 0, 0, kFps30, true, 1078920, L"10:00:00;00"},
        {0, 1, 0, 4, kFps60, true, 3600, L"00:01:00;04"},   {10, 0, 0, 0, kFps30, false, 1080000, L"10:00:00:00"},
    };
    // For 00:10:00;00 at 30, minutes 1 to 9 each lose two labels: 10 * 60 * 30 - 9 * 2 = 17982.
    // The tenth minute loses none.
    for (const Case& c : cases) {
        cTimeCode tc(c.h, c.m, c.s, c.f, c.fps, c.drop);
        EXPECT_EQ(tc.framesSinceMidnight(), c.frames) << c.text;
        EXPECT_EQ(tc.toString(), c.text);
        EXPECT_EQ(tc.hour(), c.h);
        EXPECT_EQ(tc.minute(), c.m);
        EXPECT_EQ(tc.second(), c.s);
        EXPECT_EQ(tc.frame(), c.f);
        // The count alone gives the same labels back.
        EXPECT_EQ(cTimeCode(static_cast<long long>(c.frames), c.fps, c.drop).toString(), c.text);
    }
}

TEST(TimeCode, DropFrameSkipsLabelsAtTheMinute)
{
    cTimeCode tc(0, 0, 59, 29, kFps30, true);
    // Frame 1799 becomes 1800, whose label is ;02 because ;00 and ;01 do not exist in minute 1.
    tc += 1;
    EXPECT_EQ(tc.toString(), L"00:01:00;02");
    tc -= 1;
    EXPECT_EQ(tc.toString(), L"00:00:59;29");
    cTimeCode tenth(0, 9, 59, 29, kFps30, true);
    tenth += 1;
    EXPECT_EQ(tenth.toString(), L"00:10:00;00"); // every tenth minute keeps its labels
}

TEST(TimeCode, DropFlagOnlyCountsAtThirtyAndSixty)
{
    // The flag is ignored at 25, so nothing is dropped: 60 * 25 = 1500, with a colon in the text.
    cTimeCode pal(0, 1, 0, 0, kFps25, true);
    EXPECT_FALSE(pal.isDropFrame());
    EXPECT_EQ(pal.framesSinceMidnight(), 1500);
    EXPECT_EQ(pal.toString(), L"00:01:00:00");
}

TEST(TimeCode, WrapsModuloADay)
{
    cTimeCode last(23, 59, 59, 24, kFps25, false);
    // Frame 2159999 plus one is 86400 * 25, a whole day, which wraps to 0.
    last += 1;
    EXPECT_EQ(last.toString(), L"00:00:00:00");
    last -= 1;
    EXPECT_EQ(last.toString(), L"23:59:59:24");

    cTimeCode midnight(0, 0, 0, 0, kFps30, true);
    // Of the day's 1440 minutes, 144 are multiples of ten, which leaves 1296 that drop two labels.
    midnight -= 1;
    EXPECT_EQ(midnight.framesSinceMidnight(), 2589407); // 30 * 86400 - 2 * 1296 - 1
    EXPECT_EQ(midnight.toString(), L"23:59:59;29");

    // A negative count wraps back from the end of the day, and hour 24 is accepted as midnight.
    EXPECT_EQ(cTimeCode(-1LL, kFps25, false).framesSinceMidnight(), 2159999);
    EXPECT_EQ(cTimeCode(24, 0, 0, 0, kFps25, false).framesSinceMidnight(), 0);
}

TEST(TimeCode, AddingATimeCodeAddsItsFrames)
{
    cTimeCode start(1, 0, 0, 0, kFps25, false);
    start += cTimeCode(0, 30, 0, 10, kFps25, false);
    EXPECT_EQ(start.toString(), L"01:30:00:10");
    cTimeCode late(23, 0, 0, 0, kFps25, false);
    // 23 and 2 hours make 25, which wraps to 1.
    late += cTimeCode(2, 0, 0, 0, kFps25, false);
    EXPECT_EQ(late.toString(), L"01:00:00:00");
}
