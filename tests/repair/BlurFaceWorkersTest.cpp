// The face blur through the lxhost command line with different worker counts: the region is
// copied, and the rows it is drawn back on are filled and drawn, in more bands as the
// workers grow. Neither the cut nor which band fills which rows may show in the frames.
#include <gtest/gtest.h>

#include <string>

#include "LxhostRunner.h"

namespace {
using lxtest::LxhostFrames;
using lxtest::LxhostRunner;

LxhostFrames renderWithHost(const std::string& arguments)
{
    return LxhostRunner().renderFrames(LX_BLURFACE_PLUGIN, arguments);
}

} // namespace

TEST(BlurFaceWorkers, EveryWorkerCountGivesTheSameFrames)
{
    // A region of 48 x 80 on a frame of 96 x 200: most rows are never drawn on.
    const std::string clip = "--input bars --size 96x200 --frames 1-2 --set maskSize=4";
    const LxhostFrames unchanged = renderWithHost(clip + " --threads 1 --set masterFade=0");
    ASSERT_EQ(unchanged.status, 0) << unchanged.log;
    ASSERT_EQ(unchanged.frames.size(), 2u * 96 * 200 * 4);
    for (const std::string& settings : {std::string(), // the defaults
                                        // ghosts around the region, more passes at full scale
                                        std::string(" --set maxSec=true --set noSec=false --set Page1W_ToggleHQ=true"),
                                        // reaching past the bottom left corner of the frame
                                        std::string(" --set centre.x=6 --set centre.y=190 --set maskShape=1")}) {
        const LxhostFrames one = renderWithHost(clip + " --threads 1" + settings);
        ASSERT_EQ(one.status, 0) << settings << one.log;
        ASSERT_EQ(one.frames.size(), unchanged.frames.size());
        EXPECT_NE(one.frames, unchanged.frames) << settings;
        for (int threads : {2, 3, 8}) {
            const LxhostFrames many = renderWithHost(clip + " --threads " + std::to_string(threads) + settings);
            ASSERT_EQ(many.status, 0) << settings << threads;
            EXPECT_EQ(many.frames, one.frames) << settings << " with " << threads << " workers";
        }
    }
}
