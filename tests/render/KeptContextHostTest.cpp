// Every plug-in of the build through lxhost with the render thread's kept context and with a
// fresh context for every call (LX_GL_FRESH_CONTEXT=1): the frames are the same to the byte. And
// the driver's shader cache, which later processes reuse, in the user's cache folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BuiltPlugins.h"
#include "LxhostRunner.h"

namespace {
using lxtest::LxhostFrames;
using lxtest::LxhostRunner;

// Deliverable and settings: every plug-in the build defines at its page defaults (one that
// asks for OpenGL but draws nothing makes no context either way), and for a few the
// settings that change the most state a call leaves behind (more uniforms, other texture
// reads).
struct GpuRun {
    std::string plugin;
    std::string settings;
    friend void PrintTo(const GpuRun& run, std::ostream* out) { *out << run.plugin << " " << run.settings; }
};

std::vector<GpuRun> runs()
{
    std::vector<GpuRun> list;
    for (const std::string& plugin : lxtest::builtPlugins())
        list.push_back({plugin, ""});
    list.push_back({"Lumivex_LXgpuTubeguns", "--set red.x=-6 --set RotateB=0.5 --set zoomR=1.01"});
    list.push_back({"Lumivex_LXgpuMonochrome", "--set CCIR=true"});
    return list;
}

class KeptContextHostTest : public ::testing::TestWithParam<GpuRun> {};
} // namespace

TEST_P(KeptContextHostTest, KeptAndFreshContextsGiveTheSameFrames)
{
    const GpuRun run = GetParam();
    // Three frames of the moving bars: the later ones draw in the context the first left.
    const std::string arguments = "--input bars --size 48x27 --frames 1-3 " + run.settings;
    // Information lines included: the two logs are compared whole.
    const LxhostFrames kept = LxhostRunner().withEnvironment("LX_LOG", "info").renderFrames(run.plugin, arguments);
    ASSERT_EQ(kept.status, 0) << kept.log;
    ASSERT_EQ(kept.frames.size(), 3u * 48 * 27 * 4);
    const LxhostFrames fresh = LxhostRunner()
                                   .withEnvironment("LX_LOG", "info")
                                   .withEnvironment("LX_GL_FRESH_CONTEXT", "1")
                                   .renderFrames(run.plugin, arguments);
    ASSERT_EQ(fresh.status, 0) << fresh.log;
    EXPECT_TRUE(kept.frames == fresh.frames);
    EXPECT_EQ(kept.log, fresh.log);
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, KeptContextHostTest, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<GpuRun>& info) {
                             std::string name = info.param.plugin.substr(std::string("Lumivex_").size());
                             return info.param.settings.empty() ? name : name + "_set";
                         });

TEST(GLPlatformHostTest, CompiledShadersAreCachedInTheUsersCacheFolder)
{
    char name[] = "/tmp/lx-cache-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    struct RemovedAtEnd {
        std::filesystem::path path;
        ~RemovedAtEnd() { std::filesystem::remove_all(path); }
    } folder{name};
    const LxhostFrames run = LxhostRunner()
                                 .withEnvironment("XDG_CACHE_HOME", name)
                                 .renderFrames("Lumivex_LXgpuMonochrome", "--input bars --size 16x9 --frames 1-1");
    EXPECT_EQ(run.status, 0) << run.log;
    const std::filesystem::path cache = folder.path / "mesa_shader_cache";
    ASSERT_TRUE(std::filesystem::is_directory(cache));
    EXPECT_FALSE(std::filesystem::is_empty(cache));
}
