// The rate a burn-in counts its time codes at, the rate it shows, and the time codes built from the parts the
// host reports.
#include <gtest/gtest.h>

#include "BurnInTimes.h"
#include "FakeFormatInfo.h"
#include "shared/LXSharedData.h"
#include "torvane/cPtr.h"

using namespace allplugins;
using torvane::eFps;

TEST(BurnInRate, ARateOfZeroOrLessFallsBackToTheModuleRateThenTwentyFive)
{
    struct Case {
        int reported, module, expected;
    };
    const Case cases[] = {
        {30, 25, 30}, {24, 0, 24}, {0, 50, 50}, {-5, 60, 60}, {0, 0, 25}, {-1, -1, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reported) + " / " + std::to_string(c.module));
        EXPECT_EQ(static_cast<int>(usableRate(c.reported, c.module)), c.expected);
    }
}

TEST(BurnInRate, TheClipsRateOrTheSharedDataOfThePlugIn)
{
    torvane::cPtr<lxtest::FakeFormatInfo> output(new lxtest::FakeFormatInfo);
    output->rate = torvane::kFps50;
    LXSharedData shared;
    shared.setOutputInfo(torvane::cPtr<tplugin::iFormatInfo>(output));

    lxtest::FakeFormatInfo clip;
    clip.rate = torvane::kFps30;
    EXPECT_EQ(burnInRate(clip, &shared), torvane::kFps30);
    clip.rate = static_cast<eFps>(0);
    EXPECT_EQ(burnInRate(clip, &shared), torvane::kFps50);
    EXPECT_EQ(burnInRate(clip, nullptr), torvane::kFps25);

    // A time code at the fallen-back rate counts frames as that rate does: one second is 25 frames.
    clip.frameDestTimeCode = {0, 0, 1, 0, false};
    EXPECT_EQ(frameDestTimeCode(clip, burnInRate(clip, nullptr)).framesSinceMidnight(), 25);
}

TEST(BurnInRate, TheShownRateNamesTheThousandOneRatesOfTwentyFourAndThirtyOnly)
{
    struct Case {
        eFps fps;
        bool flag;
        float shown;
    };
    const Case cases[] = {
        {torvane::kFps24, true, 23.98f}, {torvane::kFps30, true, 29.97f}, {torvane::kFps25, true, 25.0f},
        {torvane::kFps60, true, 60.0f},  {torvane::kFps50, true, 50.0f},  {torvane::kFps24, false, 24.0f},
        {torvane::kFps30, false, 30.0f}, {torvane::kFps48, true, 48.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.fps)) + (c.flag ? " with the flag" : ""));
        EXPECT_EQ(shownRate(c.fps, c.flag), c.shown);
    }
}

// Each time code reads its own parts of the format information, with the drop flag the host reports.
TEST(BurnInTimeCodes, EachIsBuiltFromItsOwnPartsAndDropFlag)
{
    lxtest::FakeFormatInfo info;
    info.sourceTimeCode = {10, 0, 0, 0, false};
    info.frameSourceTimeCode = {1, 2, 3, 4, false};
    // 00:01:00;02 is the first label after the two skipped at minute 1: 60 x 30 frames, labels 00 and 01 skipped.
    info.frameDestTimeCode = {0, 1, 0, 2, true};

    EXPECT_EQ(clipStartTimeCode(info, torvane::kFps25).framesSinceMidnight(), 10 * 3600 * 25);
    EXPECT_EQ(clipStartTimeCode(info, torvane::kFps25).toString(), L"10:00:00:00");
    EXPECT_EQ(frameSourceTimeCode(info, torvane::kFps25).framesSinceMidnight(), (3600 + 2 * 60 + 3) * 25 + 4);
    const torvane::cTimeCode dest = frameDestTimeCode(info, torvane::kFps30);
    EXPECT_EQ(dest.framesSinceMidnight(), 1800);
    EXPECT_EQ(dest.toString(), L"00:01:00;02");
}
