// The strobe's page through lxhost: the speed text each mode writes after a change, at the
// clip's frame rate with and without the 1000/1001 flag (figures worked out by hand), and
// the mode's radio group that spans the "settings" and "advanced" pages.
#include <gtest/gtest.h>

#include "NumberedClip.h"
#include "PageRun.h"
#include "StrobeKeys.h"

using namespace timefx;
namespace strobe = allplugins::strobe;

namespace {

const char* const kStrobe = "Lumivex_LXStrobe";

std::vector<std::string> atRate(const char* fps) { return {"--fps", fps}; }

TEST(StrobeSpeed, TheSimpleStrobeGivesItsTempoAtTheClipsRate)
{
    // Rate / hold x 60 beats a minute, no decimals; 23.98 and 29.97 with the flag.
    const struct {
        const char* fps;
        const char* hold;
        const char* text;
    } cases[] = {
        {"25", "15", "tempo is 100 BPM."},
        {"24", "15", "tempo is  96 BPM."},
        {"24", "2", "tempo is 720 BPM."},
        {"23.976", "2", "tempo is 719 BPM."}, // 719.4
        {"25", "2", "tempo is 750 BPM."},
        {"30", "2", "tempo is 900 BPM."},
        {"29.97", "2", "tempo is 899 BPM."},  // 899.1
        {"29.97", "15", "tempo is 120 BPM."}, // 119.88
        // Holds the slider does not offer are the hold the render uses: truncated, at least 2.
        {"25", "2.9", "tempo is 750 BPM."},
        {"25", "1", "tempo is 750 BPM."},
        {"25", "0", "tempo is 750 BPM."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fps) + " fps, hold " + c.hold);
        const PageRun r = runPage(kStrobe, 10, atRate(c.fps) + set(strobe::kHoldTime, c.hold));
        ASSERT_EQ(r.status, 0) << r.log;
        EXPECT_EQ(r.value(strobe::kSpeed), c.text);
    }
}

TEST(StrobeSpeed, TheMotionModesGiveTheirSlowMotionWhateverTheRate)
{
    // 100 / hold percent between the fields of a frame, 200 / hold from frame to frame, one
    // decimal.
    const struct {
        const wchar_t* mode;
        const char* hold;
        const char* text;
    } cases[] = {
        {strobe::kFieldsMoveF1, "15", "perceived SloMo is 6.7%"},
        {strobe::kFieldsMoveF2, "15", "perceived SloMo is 6.7%"},
        {strobe::kFramesMove, "15", "perceived SloMo is 13.3%"},
        {strobe::kFieldsMoveF1, "2", "perceived SloMo is 50.0%"},
        {strobe::kFramesMove, "2", "perceived SloMo is 100.0%"},
        {strobe::kFramesMove, "50", "perceived SloMo is 4.0%"},
    };
    for (const char* fps : {"24", "23.976", "25", "30", "29.97"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(fps) + " fps, " + lxtest::assign(c.mode, "") + " hold " + c.hold);
            const PageRun r = runPage(kStrobe, 10, atRate(fps) + set(c.mode, "true") + set(strobe::kHoldTime, c.hold));
            ASSERT_EQ(r.status, 0) << r.log;
            EXPECT_EQ(r.value(strobe::kSpeed), c.text);
        }
}

TEST(StrobeSpeed, AnyChangeRewritesTheText)
{
    // Before any change the label's own text stands; a change on the "advanced" page
    // rewrites it with the page's hold, 15.
    const PageRun built = runPage(kStrobe, 10, {});
    ASSERT_EQ(built.status, 0) << built.log;
    EXPECT_NE(built.value(strobe::kSpeed), "tempo is 100 BPM.");

    const PageRun r = runPage(kStrobe, 10, set(strobe::kSCurve, "true"));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.value(strobe::kSpeed), "tempo is 100 BPM.");
}

TEST(StrobePage, OneModeIsOnAcrossTheTwoPages)
{
    // The mode's first member is on the "settings" page, the others on "advanced": turning
    // one on turns the others off, wherever they lie.
    const struct {
        const wchar_t* on;
    } cases[] = {{strobe::kFramesMove}, {strobe::kFieldsMoveF2}, {strobe::kSimpleStrobe}};
    for (const auto& c : cases) {
        const PageRun r = runPage(kStrobe, 10, set(strobe::kFieldsMoveF1, "true") + set(c.on, "true"));
        ASSERT_EQ(r.status, 0) << r.log;
        for (const wchar_t* key :
             {strobe::kSimpleStrobe, strobe::kFieldsMoveF1, strobe::kFieldsMoveF2, strobe::kFramesMove})
            EXPECT_EQ(r.value(key), key == c.on) << lxtest::assign(key, "") << " with " << lxtest::assign(c.on, "");
        // The other groups keep their own choice.
        EXPECT_EQ(r.value(strobe::kSharp), true);
        EXPECT_EQ(r.value(strobe::kLinear), true);
    }
}

} // namespace
