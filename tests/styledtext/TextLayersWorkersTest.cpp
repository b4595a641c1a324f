// The counter's and the timer's layered ("good") drawing through lxhost with different worker counts: the text
// shadow's layer is filled on a worker while the face's is filled on the render thread, and both are drawn back
// in bands of rows, as many as the workers allow; the box's blurred shadow, in either quality, is drawn back in
// bands too, and straight onto the frame the text shadow's coverage is filled on a worker while the face's is
// filled on the render thread. The frames do not depend on any of it.
#include <gtest/gtest.h>

#include <string>

#include "LxhostRunner.h"

namespace {

using lxtest::LxhostFrames;
using lxtest::LxhostRunner;

struct Look {
    const char* plugin;
    std::string settings;
};

} // namespace

TEST(TextLayersWorkers, EveryWorkerCountGivesTheSameFrames)
{
    // Text 75 pixels high on a 320 x 180 frame: several bands of rows. Outline, text shadow and box on, the
    // shadow offset from the text so the two layers overlap only in part; the timer runs, so its text changes.
    const std::string clip = " --input bars --size 320x180 --frames 1-3";
    const std::string dir = LX_PLUGIN_DIR;
    const Look looks[] = {
        {"/Lumivex_LXCounter.so", "--set best=true --set FontHeight=240 --set tFaceON=true --set tOutlineON=true "
                                  "--set tShadowON=true --set tBoxON=true --set TextShadow.x=20 --set shadType=2"},
        {"/Lumivex_LXCounter.so", "--set best=true --set FontHeight=240 --set tShadowON=true --set filterType=2"},
        {"/Lumivex_LXTimer.so", "--set best=true --set FontHeight=240 --set TextType=2 --set startTime=1 "
                                "--set endTime=3 --set tFaceON=true --set tShadowON=true --set tBoxON=true "
                                "--set TextShadow.x=-250 --set TextShadow.y=100"},
        // Straight onto the frame, turned in one look.
        {"/Lumivex_LXTimer.so", "--set quality=true --set FontHeight=240 --set TextType=2 --set startTime=1 "
                                "--set endTime=3 --set tBoxON=true --set tBoxShadowON=true --set rotation=17 "
                                "--set BoxShadow.x=-200 --set BoxShadow.y=100"},
        {"/Lumivex_LXCounter.so", "--set quality=true --set FontHeight=240 --set tBoxShadowON=true "
                                  "--set boxShadType=2 --set tShadowON=true --set tOutlineON=true"},
    };
    for (const Look& look : looks) {
        const std::string plugin = dir + look.plugin;
        const LxhostFrames one = LxhostRunner().renderFrames(plugin, look.settings + clip + " --threads 1");
        ASSERT_EQ(one.status, 0) << look.settings << "\n" << one.log;
        ASSERT_EQ(one.frames.size(), 3u * 320 * 180 * 4);
        const LxhostFrames bars = LxhostRunner().renderFrames(plugin, "--set fade=0" + clip + " --threads 1");
        EXPECT_NE(one.frames, bars.frames) << look.settings << ": the text draws nothing";
        for (int threads : {2, 5, 8}) {
            const LxhostFrames many = LxhostRunner().renderFrames(plugin, look.settings + clip + " --threads " +
                                                                              std::to_string(threads));
            ASSERT_EQ(many.status, 0) << look.settings;
            EXPECT_EQ(many.frames, one.frames)
                << look.plugin << " " << look.settings << " with " << threads << " workers";
        }
    }
}
