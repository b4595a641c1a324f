// Every GPU plug-in through lxhost with the render thread's kept context and with a fresh
// context for every call (LX_GL_FRESH_CONTEXT=1): the frames are the same to the byte.
#include <gtest/gtest.h>

#include <string>

#include "LxhostRunner.h"

namespace {
using lxtest::LxhostFrames;
using lxtest::LxhostRunner;

// Deliverable and settings: the page defaults, and for a few the settings that change the
// most state a call leaves behind (more uniforms, other texture reads).
struct GpuRun {
    const char* plugin;
    const char* settings;
    friend void PrintTo(const GpuRun& run, std::ostream* out) { *out << run.plugin << " " << run.settings; }
};

class KeptContextHostTest : public ::testing::TestWithParam<GpuRun> {};
} // namespace

TEST_P(KeptContextHostTest, KeptAndFreshContextsGiveTheSameFrames)
{
    const GpuRun run = GetParam();
    // Three frames of the moving bars: the later ones draw in the context the first left.
    const std::string arguments = std::string("--input bars --size 48x27 --frames 1-3 ") + run.settings;
    const LxhostFrames kept = LxhostRunner().renderFrames(run.plugin, arguments);
    ASSERT_EQ(kept.status, 0) << kept.log;
    ASSERT_EQ(kept.frames.size(), 3u * 48 * 27 * 4);
    const LxhostFrames fresh =
        LxhostRunner().withEnvironment("LX_GL_FRESH_CONTEXT", "1").renderFrames(run.plugin, arguments);
    ASSERT_EQ(fresh.status, 0) << fresh.log;
    EXPECT_TRUE(kept.frames == fresh.frames);
    EXPECT_EQ(kept.log, fresh.log);
}

INSTANTIATE_TEST_SUITE_P(
    GpuPlugins, KeptContextHostTest,
    ::testing::Values(GpuRun{"Lumivex_LXgpuTubeguns", ""},
                      GpuRun{"Lumivex_LXgpuTubeguns", "--set red.x=-6 --set RotateB=0.5 --set zoomR=1.01"},
                      GpuRun{"Lumivex_LXgpuMatrixRGB", ""}, GpuRun{"Lumivex_LXgpuMosaic", ""},
                      GpuRun{"Lumivex_LXgpuMonochrome", ""}, GpuRun{"Lumivex_LXgpuMonochrome", "--set CCIR=true"},
                      GpuRun{"Lumivex_LXgpuPencil", ""}, GpuRun{"Lumivex_gpuBloom", ""},
                      GpuRun{"Lumivex_LXgpuScanlines", ""}, GpuRun{"Lumivex_LXgpuSoloRGB", ""},
                      GpuRun{"Lumivex_LXgpuFilmgrain", ""}, GpuRun{"Lumivex_LXgpuSharpen", ""},
                      GpuRun{"Lumivex_LXInterlace3D", ""}, GpuRun{"Lumivex_LXgpuDilate", ""}),
    [](const ::testing::TestParamInfo<GpuRun>& info) {
        std::string name = std::string(info.param.plugin).substr(std::string("Lumivex_").size());
        return *info.param.settings ? name + "_set" : name;
    });
