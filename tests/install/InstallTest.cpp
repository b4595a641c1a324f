// An installation of the build, used as a user would: lxhost run from it, with neither
// LX_PLUGIN_PATH nor FONTCONFIG_FILE set, lists and renders every plug-in of the build and
// searches no folder of the build tree, also after the installation has been moved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "BuiltPlugins.h"
#include "LxhostRunner.h"
#include "TemporaryFolder.h"

namespace {
namespace fs = std::filesystem;

class Installation : public ::testing::Test {
protected:
    // One installation for the test program, made by cmake --install from this build.
    static void SetUpTestSuite()
    {
        s_Folder = std::make_unique<lxtest::TemporaryFolder>("lumivex-install");
        s_Prefix = *s_Folder / "prefix";
        const std::string command = std::string("'") + LX_CMAKE_COMMAND + "' --install '" + LX_BINARY_ROOT +
                                    "' --prefix '" + s_Prefix + "' > /dev/null";
        s_Installed = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() { s_Folder.reset(); }

    void SetUp() override { ASSERT_TRUE(s_Installed) << "cmake --install failed"; }

    // The installed lxhost in a clean environment.
    static lxtest::LxhostRunner lxhost(const std::string& prefix)
    {
        lxtest::LxhostRunner runner(prefix + "/bin/lxhost");
        runner.withoutEnvironment("LX_PLUGIN_PATH").withoutEnvironment("FONTCONFIG_FILE");
        return runner;
    }

    static std::unique_ptr<lxtest::TemporaryFolder> s_Folder;
    static std::string s_Prefix;
    static bool s_Installed;
};

std::unique_ptr<lxtest::TemporaryFolder> Installation::s_Folder;
std::string Installation::s_Prefix;
bool Installation::s_Installed = false;

TEST_F(Installation, LxhostListsEveryPlugInOfTheBuild)
{
    const lxtest::LxhostRun run = lxhost(s_Prefix).run({"list"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> listed;
    std::istringstream lines(run.out);
    std::string header;
    std::getline(lines, header);
    EXPECT_EQ(header, "deliverable\teffect\tdescription");
    for (std::string line; std::getline(lines, line);) {
        listed.push_back(line.substr(0, line.find('\t')));
        // Every plug-in of the suite says what it does.
        const size_t description = line.find('\t', line.find('\t') + 1);
        EXPECT_TRUE(description != std::string::npos && description + 1 < line.size()) << line;
    }
    EXPECT_EQ(listed, lxtest::builtPlugins());
}

TEST_F(Installation, AnUnknownPlugInIsLookedForInTheInstalledFolderOnly)
{
    const lxtest::LxhostRun run = lxhost(s_Prefix).run({"page", "NoSuchEffect"});
    EXPECT_NE(run.status, 0);
    ASSERT_TRUE(run.oneErrorLine()) << run.err;
    EXPECT_NE(run.err.find(s_Prefix + "/lib/"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(LX_PLUGIN_DIR), std::string::npos) << run.err;
}

TEST_F(Installation, TheMovedInstallationStillRendersWithItsPicturesAndFonts)
{
    const std::string moved = *s_Folder / "moved";
    fs::rename(s_Prefix, moved);
    struct MoveBack {
        std::string from, to;
        ~MoveBack() { fs::rename(from, to); }
    } moveBack{moved, s_Prefix};

    EXPECT_TRUE(fs::is_regular_file(moved + "/share/lumivex/fonts.conf"));
    for (const char* picture : {"HQ_On.bmp", "HQ_Off.bmp", "TickSweep_On.bmp", "TickSweep_Off.bmp", "ClockBWTog_On.bmp",
                                "ClockBWTog_Off.bmp", "BR_green_On.bmp", "BR_green_Off.bmp"})
        EXPECT_TRUE(fs::is_regular_file(moved + "/lib/lumivex/plugins/UI/" + picture)) << picture;
    // A GPU plug-in and a CPU plug-in whose page has a picture toggle.
    for (const char* plugin : {"Lumivex_LXgpuScanlines", "Lumivex_LXSharpen"}) {
        const lxtest::LxhostFrames frames = lxhost(moved).renderFrames(plugin,
                                                                       "--input bars --size 32x18 --frames 1-1");
        EXPECT_EQ(frames.status, 0) << plugin << ": " << frames.log;
        EXPECT_EQ(frames.frames.size(), 32u * 18u * 4u) << plugin;
    }
}

} // namespace
