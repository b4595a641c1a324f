// The pause's page through lxhost: the in and out buttons with their corrections, the
// duration and match-frame texts, the "paused" status, the change number, and the two
// timeline events with their names (expected values worked out by hand).
#include <gtest/gtest.h>

#include "NumberedClip.h"
#include "PageRun.h"
#include "PauseKeys.h"

using namespace timefx;
namespace keys = allplugins::pause; // "pause" alone is the POSIX call

namespace {

const char* const kPause = "Lumivex_LXPause";

// In 10, out 20, set in that order (the page moves an out frame that falls before the in
// frame, and the out frame starts at 2).
std::vector<std::string> range10to20() { return set(keys::kEndTime, "20") + set(keys::kStartTime, "10"); }

TEST(PauseRange, SetInAfterTheOutFrameMovesTheOutFrameAndShowsTheLengthAsRead)
{
    // At frame 40 with 10..20: in 40; the correction puts out at 41 and the length text
    // keeps the length read before it, 20 - 40.
    const PageRun r = runPage(kPause, 100, range10to20() + press(keys::kSetIn, 40));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.value(keys::kStartTime), 40);
    EXPECT_EQ(r.value(keys::kEndTime), 41);
    EXPECT_EQ(r.value(keys::kDuration), "dur. -20 frames");

    // The next change fills it with the corrected length.
    const PageRun again = runPage(kPause, 100, range10to20() + press(keys::kSetIn, 40) + press(keys::kRefresh, 40));
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_EQ(again.value(keys::kDuration), "dur. 1 frames");
}

TEST(PauseRange, SetOutAtTheInFrameMovesTheInFrameBack)
{
    const PageRun r = runPage(kPause, 100,
                              set(keys::kEndTime, "30") + set(keys::kStartTime, "20") + press(keys::kSetOut, 20));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.value(keys::kStartTime), 19);
    EXPECT_EQ(r.value(keys::kEndTime), 20);
    EXPECT_EQ(r.value(keys::kDuration), "dur. 0 frames");
}

TEST(PauseRange, AFrameBeyondTheClipFallsBackToTheCurrentFrame)
{
    // lxhost applies --set values with the page at frame 1; the clip has 100 frames.
    const PageRun end = runPage(kPause, 100, set(keys::kEndTime, "150"));
    ASSERT_EQ(end.status, 0) << end.log;
    EXPECT_EQ(end.value(keys::kEndTime), 1);

    const PageRun start = runPage(kPause, 100, set(keys::kEndTime, "40") + set(keys::kStartTime, "100"));
    ASSERT_EQ(start.status, 0) << start.log;
    EXPECT_EQ(start.value(keys::kStartTime), 1);
    EXPECT_EQ(start.value(keys::kEndTime), 101); // moved after the in frame 100 as read first
}

TEST(PauseRange, TheMatchFrameTextAndTheEventsNameWhereThePausedClipEnds)
{
    // 100 frames from 10:00:00:00 at 25 frames a second, held 10 frames: the source ends at
    // start + 100 - 10 frames = 10:00:03:15 on the timeline; the marker is named with the
    // time code one frame earlier and spans 0.95 x 100 = 95 to 100.
    const PageRun r = runPage(kPause, 100, range10to20() + std::vector<std::string>{"--fps", "25"});
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.value(keys::kMatchFrameText), "Matchframe TC 10:00:03:15");
    EXPECT_EQ(r.value(keys::kDuration), "dur. 10 frames");
    EXPECT_EQ(r.value(keys::kEventName), "pause-10 frames");
    EXPECT_TRUE(r.logHas("event: pause-10 frames 10 20 0 0")) << r.log;
    EXPECT_TRUE(r.logHas("event: 10:00:03:14 95 100 0 0")) << r.log;
    ASSERT_EQ(r.page["timeline"].size(), 2u);
}

TEST(PauseRange, DropFrameTimeCodesSkipTheDroppedLabels)
{
    // 29.97 drop frame from 00:00:59;20: 90 frames on pass the minute, whose labels ;00 and
    // ;01 do not exist: 10 frames reach 00:01:00;02, 80 more 00:01:02;22.
    const PageRun r = runPage(kPause, 100,
                              range10to20() + std::vector<std::string>{"--fps", "29.97", "--timecode", "00:00:59;20"});
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.value(keys::kMatchFrameText), "Matchframe TC 00:01:02;22");
    EXPECT_TRUE(r.logHas("event: 00:01:02;21 95 100 0 0")) << r.log;
}

TEST(PauseRange, FramesAtTheEndsOfAnIntGiveEventsWithinIt)
{
    // An in frame at or beyond the largest int moves the out frame (2) to the frame after it, held at the largest,
    // and then falls back to the current frame 1 (it lies beyond the clip). One below the smallest int stays, and
    // the length 2 - (-2147483648) is held at the largest. Either way the marker is 2147483647 frames before the
    // clip's end: (900000 + 100 - 2147483647) mod 2160000 = 456453 frames at 25, 05:04:18:03.
    const struct {
        const char* start;
        const char* event;
    } cases[] = {{"2147483647", "event: pause-2147483646 frames 1 2147483647 0 0"},
                 {"2147483648", "event: pause-2147483646 frames 1 2147483647 0 0"},
                 {"3.4e38", "event: pause-2147483646 frames 1 2147483647 0 0"},
                 {"-2147483649", "event: pause-2147483647 frames -2147483648 2 0 0"},
                 {"-3.4e38", "event: pause-2147483647 frames -2147483648 2 0 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const PageRun r = runPage(kPause, 100, set(keys::kStartTime, c.start));
        ASSERT_EQ(r.status, 0) << r.log;
        EXPECT_TRUE(r.logHas(c.event)) << r.log;
        EXPECT_TRUE(r.logHas("event: 05:04:18:03 95 100 0 0")) << r.log;
    }
}

TEST(PauseRange, TheStatusSaysWhetherTheCurrentFrameIsHeld)
{
    const struct {
        int frame;
        const char* status;
    } cases[] = {{9, "play"}, {10, "*-PAUSED-*"}, {15, "*-PAUSED-*"}, {20, "*-PAUSED-*"}, {21, "play"}};
    for (const auto& c : cases) {
        const PageRun r = runPage(kPause, 100, range10to20() + press(keys::kRefresh, c.frame));
        ASSERT_EQ(r.status, 0) << r.log;
        EXPECT_EQ(r.value(keys::kPausedText), c.status) << "frame " << c.frame;
    }
}

TEST(PauseRange, EveryChangeAndPressCountsOnce)
{
    const PageRun none = runPage(kPause, 100, {});
    ASSERT_EQ(none.status, 0) << none.log;
    EXPECT_TRUE(none.value(keys::kChangeNumber).is_null());

    // Two values set, one button pressed, one toggle changed.
    const PageRun r = runPage(kPause, 100, range10to20() + press(keys::kRefresh, 3) + set(keys::kSmooth, "true"));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.value(keys::kChangeNumber), 4);
}

} // namespace
