// The flash through lxhost: the on and off rhythm strictly inside the range for a few
// lengths (from the worked examples: the frames at S and E and outside are left alone),
// cycles the page does not offer, and the range editing with its clip-length clamps,
// texts and log lines.
#include <gtest/gtest.h>

#include <set>

#include "FlashKeys.h"
#include "NumberedClip.h"
#include "PageRun.h"

using namespace timefx;
namespace flash = allplugins::flash;

namespace {

const char* const kFlash = "Lumivex_LXFlash";

TEST(FlashRender, BlanksTheOffFramesOfTheRhythmInsideTheRange)
{
    const struct {
        const char* name;
        int start, end;
        std::string on, off;
        std::set<int> blanked;
    } cases[] = {
        {"2 on, 3 off", 10, 20, "2", "3", {13, 14, 15, 18, 19}},
        {"1 on, 1 off", 10, 20, "1", "1", {12, 14, 16, 18}},
        {"no frame strictly inside", 10, 11, "1", "1", {}},
        // Cycles the sliders do not offer: no length, or less, has no off frames.
        {"0 on, 0 off", 10, 20, "0", "0", {}},
        {"-4 on, 2 off", 10, 20, "-4", "2", {}},
        // Stored values past an int's range are held at its largest.
        {"1e10 on, 1e10 off", 10, 20, "1e10", "1e10", {}},
        {"1 on, 1e10 off", 10, 20, "1", "1e10", {12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rendered r = renderNumbered(kFlash, 22,
                                          set(flash::kEndTime, std::to_string(c.end)) +
                                              set(flash::kStartTime, std::to_string(c.start)) +
                                              set(flash::kPlayFrames, c.on) + set(flash::kSkipFrames, c.off));
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_EQ(r.frames.size(), 22u);
        for (int n = 1; n <= 22; ++n)
            EXPECT_EQ(r.frames[n - 1], c.blanked.count(n) ? blackTransparentFrame() : numberedFrame(n))
                << "output frame " << n;
    }
}

TEST(FlashRange, SetOutAtTheInFrameMovesTheInFrameBack)
{
    const PageRun r = runPage(kFlash, 100,
                              set(flash::kEndTime, "30") + set(flash::kStartTime, "20") + press(flash::kSetOut, 20));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.value(flash::kStartTime), 19);
    EXPECT_EQ(r.value(flash::kEndTime), 20);
    EXPECT_EQ(r.value(flash::kDuration), "dur. 1 frames");
}

TEST(FlashRange, SetInAfterTheOutFrameMovesTheOutFrame)
{
    const PageRun r = runPage(kFlash, 100,
                              set(flash::kEndTime, "20") + set(flash::kStartTime, "10") + press(flash::kSetIn, 40) +
                                  std::vector<std::string>{"--verbose"});
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.value(flash::kStartTime), 40);
    EXPECT_EQ(r.value(flash::kEndTime), 41);
    EXPECT_EQ(r.value(flash::kDuration), "dur. 1 frames");
    EXPECT_TRUE(r.logHas("info: [LX - Flash] setIn 40")) << r.log;
}

TEST(FlashRange, TheRangeIsKeptInsideTheClip)
{
    const PageRun end = runPage(kFlash, 100, set(flash::kEndTime, "150") + std::vector<std::string>{"--verbose"});
    ASSERT_EQ(end.status, 0) << end.log;
    EXPECT_EQ(end.value(flash::kEndTime), 100);
    EXPECT_TRUE(end.logHas("info: [LX - Flash] now 100")) << end.log;

    // The in frame goes to the clip's last but one; the out frame then follows it.
    const PageRun start = runPage(kFlash, 100, set(flash::kStartTime, "100"));
    ASSERT_EQ(start.status, 0) << start.log;
    EXPECT_EQ(start.value(flash::kStartTime), 99);
    EXPECT_EQ(start.value(flash::kEndTime), 100);
}

TEST(FlashRange, EveryChangeLogsTheClipAndCountsOnce)
{
    // 100 frames from 10:00:00:00 at 25: the last frame is 10:00:03:24.
    const PageRun r = runPage(kFlash, 100,
                              set(flash::kEndTime, "20") + set(flash::kPlayFrames, "3") +
                                  std::vector<std::string>{"--fps", "25", "--verbose"});
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_TRUE(r.logHas("info: [LX - Flash]  startTc=10:00:00:00")) << r.log;
    EXPECT_TRUE(r.logHas("info: [LX - Flash]  endTc=10:00:03:24")) << r.log;
    EXPECT_TRUE(r.logHas("info: [LX - Flash] clipDuration 100 frames")) << r.log;
    EXPECT_EQ(r.value(flash::kChangeNumber), 2);
    // The flash hands the host no timeline events.
    EXPECT_TRUE(r.page["timeline"].empty());
    EXPECT_EQ(r.log.find("event:"), std::string::npos);
}

} // namespace
