// The viewfinder's REC panel cycle and clock rate on their own: frames before the clip's start, which lxhost
// never renders, and rates a host may hand over.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ViewfinderClock.h"
#include "cCamcorderRenderer.h"

using allplugins::cCamcorderRenderer;
using allplugins::clockRate;

// The Part of the cycle from frame 0: 0 shows panel 12, 7 panel 11, 18 panel 1, 29 panel 12; written out whole.
TEST(CamcorderCycles, TheRecPanelRunsItsThirtyFrameCycleBeforeFrameZeroToo)
{
    const int cycle[30] = {12, 12, 12, 12, 12, 12, 12, 11, 10, 9, 8, 7, 6,  5,  4,
                           3,  2,  1,  1,  2,  3,  4,  5,  6,  7, 8, 9, 10, 11, 12};
    for (int frame = -95; frame < 95; ++frame) {
        const int inCycle = ((frame % 30) + 30) % 30;
        EXPECT_EQ(cCamcorderRenderer::recPanelAt(frame), cycle[inCycle]) << "frame " << frame;
    }
    // The ends of the frame range stay within the twelve panels.
    for (int frame : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        const int panel = cCamcorderRenderer::recPanelAt(frame);
        EXPECT_GE(panel, 1);
        EXPECT_LE(panel, 12);
    }
}

TEST(CamcorderCycles, TheClockCountsAtATimeCodeRateOnly)
{
    struct Case {
        float host;
        int module;
        int expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{24, 25, 24},  {29.97f, 25, 25}, {30, 25, 30}, {48, 25, 48}, {50, 25, 50},
                          {60, 25, 60},  {30.9f, 25, 30},  {0, 30, 30},  {7, 50, 50},  {-25, 24, 24},
                          {nan, 60, 60}, {1e30f, 30, 30},  {0, 0, 25},   {0, 7, 25}};
    for (const Case& c : cases)
        EXPECT_EQ(clockRate(c.host, c.module), c.expected) << c.host << " / " << c.module;
}
