// The pause through lxhost: which source frame each output frame shows before, inside and
// after the range, the held frame deinterlaced as the page chooses (against the reference
// of HeldFrames.h), bypass, and a stored out frame before the in frame.
#include <gtest/gtest.h>

#include "HeldFrames.h"
#include "NumberedClip.h"
#include "PauseKeys.h"

using namespace timefx;
namespace keys = allplugins::pause; // "pause" alone is the POSIX call

namespace {

const char* const kPause = "Lumivex_LXPause";

// The range S..E set through the page: the out frame first, so the page's out-before-in
// correction never moves it.
std::vector<std::string> range(int start, int end)
{
    return set(keys::kEndTime, std::to_string(end)) + set(keys::kStartTime, std::to_string(start));
}

TEST(PauseRender, OutputFramesShowTheirMappedSourceFrames)
{
    // In 10, out 20: frames before show themselves, the range shows 10, after it the clip
    // goes on 10 frames behind.
    const Rendered r = renderNumbered(kPause, 35, range(10, 20) + set(keys::kNoDeinterlace, "true"));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), 35u);
    const struct {
        int output, source;
    } cases[] = {{1, 1}, {9, 9}, {10, 10}, {15, 10}, {20, 10}, {21, 11}, {30, 20}, {35, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(r.frames[c.output - 1], numberedFrame(c.source)) << "output frame " << c.output;
    EXPECT_EQ(r.log.find("warning"), std::string::npos) << r.log;
}

TEST(PauseRender, ARangeOfOneFrameHoldsOnlyThatFrameAndLosesNone)
{
    const Rendered r = renderNumbered(kPause, 8, range(5, 5) + set(keys::kNoDeinterlace, "true"));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), 8u);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(r.frames[n - 1], numberedFrame(n)) << "output frame " << n;
}

TEST(PauseRender, AStoredOutFrameBeforeTheInFrameStaysInsideTheClip)
{
    // The page corrects an out frame set before the in frame, so the stored range comes
    // from key frames: out 11 at frame 1 (where the page looks), 5 from frame 2 on.
    const std::vector<std::string> storedBackwards = set(keys::kStartTime, "10") + set(L"endTime@1", "11") +
                                                     set(L"endTime@2", "5");
    const Rendered r = renderNumbered(kPause, 20, storedBackwards);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), 20u);
    // From the in frame on, frames map to n + (S - E) = n + 5; no frame holds; what lies
    // past the clip's last frame shows the last frame.
    const struct {
        int output, source;
    } cases[] = {{9, 9}, {10, 15}, {14, 19}, {15, 20}, {18, 20}, {20, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(r.frames[c.output - 1], numberedFrame(c.source)) << "output frame " << c.output;
    EXPECT_FALSE(askedOutsideTheClip(r.log)) << r.log;
}

TEST(PauseRender, AStoredInFrameFarBeforeTheClipHoldsItsFirstFrame)
{
    // In 1 at frame 1 (where the page looks), -1e10 from frame 2 on: held as the most
    // negative frame an int holds, and every frame maps to before the clip's first.
    const std::vector<std::string> storedFarBefore = set(keys::kEndTime, "4") + set(L"startTime@1", "1") +
                                                     set(L"startTime@2", "-1e10") + set(keys::kNoDeinterlace, "true");
    const Rendered r = renderNumbered(kPause, 6, storedFarBefore);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), 6u);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(r.frames[n - 1], numberedFrame(1)) << "output frame " << n;
    EXPECT_FALSE(askedOutsideTheClip(r.log)) << r.log;
}

TEST(PauseRender, TheHeldFrameIsDeinterlacedAsThePageChooses)
{
    const struct {
        const char* name;
        std::vector<std::string> settings;
        Held held;
    } cases[] = {
        {"page defaults: sharp, first field", {}, Held::InterpolateKeepEven},
        {"sharp, second field", set(keys::kFreezeField2, "true"), Held::InterpolateKeepOdd},
        {"smooth, first field", set(keys::kSmooth, "true"), Held::Blend},
        {"smooth, second field", set(keys::kSmooth, "true") + set(keys::kFreezeField2, "true"), Held::Blend},
        {"deinterlace off", set(keys::kNoDeinterlace, "true"), Held::Plain},
        {"deinterlace off, second field", set(keys::kNoDeinterlace, "true") + set(keys::kFreezeField2, "true"),
         Held::Plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rendered r = renderNumbered(kPause, 7, range(3, 5) + c.settings);
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_EQ(r.frames.size(), 7u);
        EXPECT_EQ(r.frames[1], numberedFrame(2));
        for (int n = 3; n <= 5; ++n)
            EXPECT_EQ(r.frames[n - 1], heldFrame(3, c.held)) << "output frame " << n;
        // After the range the frames are plain copies again.
        EXPECT_EQ(r.frames[5], numberedFrame(4));
        EXPECT_EQ(r.frames[6], numberedFrame(5));
    }
}

TEST(PauseRender, BypassLeavesEveryFrameAsTheHostHandedIt)
{
    const Rendered r = renderNumbered(kPause, 7, range(3, 5) + set(keys::kBypass, "true"));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), 7u);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(r.frames[n - 1], numberedFrame(n)) << "output frame " << n;
}

} // namespace
