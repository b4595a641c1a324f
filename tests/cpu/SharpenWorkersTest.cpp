// The sharpen through the lxhost command line with different worker counts: the frame is
// cut into more bands as the workers grow, and the output does not depend on the cut.
#include <gtest/gtest.h>

#include <string>

#include "LxhostRunner.h"

namespace {
using lxtest::LxhostFrames;
using lxtest::LxhostRunner;

LxhostFrames renderWithHost(const std::string& arguments)
{
    return LxhostRunner().renderFrames(LX_SHARPEN_PLUGIN, arguments);
}

} // namespace

TEST(CpuSharpenWorkers, EveryWorkerCountGivesTheSameFrames)
{
    // Bars are interlaced with motion between the fields; both source types and both
    // qualities are rendered.
    const std::string clip = "--input bars --size 61x171 --frames 1-2";
    const LxhostFrames unchanged = renderWithHost(clip +
                                                  " --threads 1 --set Page1W_ToggleHQ=false --set strengthA=true "
                                                  "--set trimBright=0");
    ASSERT_EQ(unchanged.status, 0);
    for (const std::string settings :
         {" --set Page1W_ToggleHQ=false --set strengthG=true", " --set ProcessAll=true --set strengthE=true",
          " --set ProcessAll=true --set strengthB=true --set trimBright=-5"}) {
        const LxhostFrames one = renderWithHost(clip + " --threads 1" + settings);
        ASSERT_EQ(one.status, 0) << settings;
        ASSERT_EQ(one.frames.size(), 2u * 61 * 171 * 4);
        EXPECT_NE(one.frames, unchanged.frames) << settings;
        for (int threads : {2, 3, 8}) {
            const LxhostFrames many = renderWithHost(clip + " --threads " + std::to_string(threads) + settings);
            ASSERT_EQ(many.status, 0) << settings << threads;
            EXPECT_EQ(many.frames, one.frames) << settings << " with " << threads << " workers";
        }
    }
}
