// The reset road through the lxhost command line: a reset button pressed with --set acts
// only while --key Control holds the Control key for the run.
#include <string>

#include <gtest/gtest.h>

#include "LxhostRunner.h"

namespace {
using lxtest::LxhostFrames;

LxhostFrames renderWithHost(const std::string& arguments)
{
    return lxtest::LxhostRunner().renderFrames(std::string(LX_PLUGIN_DIR) + "/Lumivex_LXgpuTubeguns.so",
                                               "--input ramp --size 16x8 --frames 1-1 " + arguments);
}
} // namespace

TEST(TubegunsHostKey, ResetAllActsOnlyWithControlHeld)
{
    // Red and blue at rest: the ramp comes through unchanged.
    const std::string rest = "--set red.y=0 --set blue.y=0";
    const LxhostFrames atRest = renderWithHost(rest);
    ASSERT_EQ(atRest.status, 0);
    ASSERT_EQ(atRest.frames.size(), 16u * 8u * 4u);

    // Red moved five pixels right, then "resetAll" pressed.
    const std::string moved = rest + " --set red.x=-20 --set resetAll=true";
    const LxhostFrames withoutControl = renderWithHost(moved);
    ASSERT_EQ(withoutControl.status, 0);
    EXPECT_NE(withoutControl.frames, atRest.frames);

    const LxhostFrames withControl = renderWithHost(moved + " --key Control");
    ASSERT_EQ(withControl.status, 0);
    EXPECT_EQ(withControl.frames, atRest.frames);
}
