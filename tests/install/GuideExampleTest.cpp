// The worked example of the plug-in guide (framework/README.md), whose files are
// framework/example/: the guide shows each of them whole, and they build outside the tree
// against an installation of this build (find_package(Lumivex)) into a plug-in that the
// installed lxhost finds through LX_PLUGIN_PATH and renders.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "LxhostRunner.h"
#include "TemporaryFolder.h"

namespace {
namespace fs = std::filesystem;

const std::string kExampleFolder = std::string(LX_SOURCE_ROOT) + "/framework/example";
const std::string kGuide = std::string(LX_SOURCE_ROOT) + "/framework/README.md";

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code blocks of the guide's section on the example, each under the name of the file it
// shows: the prose before one or more blocks names their files in backquotes, in order
// ("`cFadeUI.h` and `cFadeUI.cpp`:"). A block no file was named for is kept under "".
std::multimap<std::string, std::string> exampleBlocksOfTheGuide(const std::string& guide)
{
    std::multimap<std::string, std::string> blocks;
    std::istringstream lines(guide);
    bool inSection = false, inBlock = false, afterBlock = false;
    std::deque<std::string> named;
    std::string block;
    const std::regex quoted("`([^`]+)`");
    for (std::string line; std::getline(lines, line);) {
        if (!inBlock && line.rfind("## ", 0) == 0) {
            inSection = line.rfind("## The example", 0) == 0;
            continue;
        }
        if (!inSection)
            continue;
        if (line.rfind("```", 0) == 0) {
            if (inBlock) {
                blocks.emplace(named.empty() ? std::string() : named.front(), block);
                if (!named.empty())
                    named.pop_front();
                afterBlock = true;
            }
            inBlock = !inBlock;
            block.clear();
        } else if (inBlock) {
            block += line + "\n";
        } else {
            if (afterBlock && !line.empty()) {
                named.clear(); // new prose names the next blocks
                afterBlock = false;
            }
            for (std::sregex_iterator m(line.begin(), line.end(), quoted), end; m != end; ++m)
                if (fs::is_regular_file(kExampleFolder + "/" + (*m)[1].str()))
                    named.push_back((*m)[1].str());
        }
    }
    return blocks;
}

TEST(GuideExample, TheGuideShowsEveryFileOfTheExampleWholeAndNothingElse)
{
    const std::multimap<std::string, std::string> blocks = exampleBlocksOfTheGuide(readFile(kGuide));
    EXPECT_EQ(blocks.count(""), 0u) << "a code block of the example names no file of " << kExampleFolder;

    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(kExampleFolder))
        files.insert(entry.path().filename().string());
    ASSERT_FALSE(files.empty()) << kExampleFolder;
    for (const std::string& file : files) {
        ASSERT_EQ(blocks.count(file), 1u) << file << " is to be shown once in " << kGuide;
        EXPECT_EQ(blocks.find(file)->second, readFile(kExampleFolder + "/" + file))
            << "the guide's block of " << file << " differs from the file";
    }
}

// The parts of a PNG file that say what it holds: its signature and the size in its header.
struct PngHeader {
    bool signature = false;
    std::uint32_t width = 0, height = 0;
};

PngHeader readPngHeader(const std::string& path)
{
    const std::string bytes = readFile(path);
    PngHeader header;
    if (bytes.size() < 24)
        return header;
    header.signature = bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && bytes.compare(12, 4, "IHDR") == 0;
    const auto bigEndian = [&](size_t at) {
        std::uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    header.width = bigEndian(16);
    header.height = bigEndian(20);
    return header;
}

// The names of the dynamic symbols a library defines, as nm lists them.
std::set<std::string> definedDynamicSymbols(const std::string& library)
{
    std::set<std::string> names;
    FILE* nm = ::popen(("nm -D --defined-only --format=posix '" + library + "' 2>/dev/null").c_str(), "r");
    if (!nm)
        return names;
    char line[1024];
    while (std::fgets(line, sizeof line, nm)) {
        std::istringstream fields(line);
        std::string name;
        if (fields >> name)
            names.insert(name);
    }
    ::pclose(nm);
    return names;
}

class GuideExampleAgainstAnInstallation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_Folder.path().empty());
        m_Prefix = m_Folder / "prefix";
        ASSERT_TRUE(run("'" LX_CMAKE_COMMAND "' --install '" LX_BINARY_ROOT "' --prefix '" + m_Prefix + "'"))
            << "cmake --install failed:\n"
            << readFile(m_Log);
    }

    // Runs a command line made of this build's own paths, its output kept in the log.
    bool run(const std::string& command) const
    {
        return std::system((command + " > '" + m_Log + "' 2>&1").c_str()) == 0;
    }

    lxtest::TemporaryFolder m_Folder{"lumivex-guide-example"};
    std::string m_Prefix;
    std::string m_Log = m_Folder / "command.log";
};

TEST_F(GuideExampleAgainstAnInstallation, BuildsWithFindPackageAndRendersThroughTheInstalledLxhost)
{
    // The compiler, generator and build type of this build, so that the plug-in is made as
    // the installation's libraries were.
    const std::string build = m_Folder / "fade-build";
    const std::string configure = "'" LX_CMAKE_COMMAND "' -S '" + kExampleFolder + "' -B '" + build +
                                  "' -G '" LX_CMAKE_GENERATOR "' -DCMAKE_MAKE_PROGRAM='" LX_MAKE_PROGRAM
                                  "' -DCMAKE_CXX_COMPILER='" LX_CXX_COMPILER "' -DCMAKE_BUILD_TYPE='" LX_BUILD_TYPE
                                  "' -DCMAKE_PREFIX_PATH='" +
                                  m_Prefix + "'";
    ASSERT_TRUE(run(configure)) << "configuring the example failed:\n" << readFile(m_Log);
    ASSERT_TRUE(run("'" LX_CMAKE_COMMAND "' --build '" + build + "'")) << "building the example failed:\n"
                                                                       << readFile(m_Log);
    // Installed into a prefix of its own, away from the build that made it.
    const std::string deployed = m_Folder / "fade-deployed";
    ASSERT_TRUE(run("'" LX_CMAKE_COMMAND "' --install '" + build + "' --prefix '" + deployed + "'"))
        << "installing the example failed:\n"
        << readFile(m_Log);
    const std::string pluginFolder = deployed + "/lib/lumivex/plugins";
    ASSERT_TRUE(fs::is_regular_file(pluginFolder + "/Lumivex_LXFade.so"));
    EXPECT_EQ(definedDynamicSymbols(pluginFolder + "/Lumivex_LXFade.so"),
              (std::set<std::string>{"moduleCleanUp", "moduleDescription", "moduleInit"}));
    // And among the installation's own plug-ins.
    ASSERT_TRUE(run("'" LX_CMAKE_COMMAND "' --install '" + build + "' --prefix '" + m_Prefix + "'"))
        << "installing the example into the installation failed:\n"
        << readFile(m_Log);
    fs::remove_all(build);

    lxtest::LxhostRunner lxhost(m_Prefix + "/bin/lxhost");
    lxhost.withEnvironment("LX_PLUGIN_PATH", pluginFolder).withoutEnvironment("FONTCONFIG_FILE");
    const std::string pattern = m_Folder / "fade_%04d.png";
    const lxtest::LxhostRun render = lxhost.run({"render", "Lumivex_LXFade", "--input", "solid:200,100,60,255",
                                                 "--size", "64x36", "--frames", "1-1", "--output", pattern});
    ASSERT_EQ(render.status, 0) << render.err;
    const PngHeader png = readPngHeader(m_Folder / "fade_0001.png");
    EXPECT_TRUE(png.signature);
    EXPECT_EQ(png.width, 64u);
    EXPECT_EQ(png.height, 36u);

    // The page's defaults: half the way to black. Even values halve exactly, so rounding
    // cannot blur the check; alpha stays.
    const lxtest::LxhostFrames frames = lxhost.renderFrames("Lumivex_LXFade",
                                                            "--input solid:200,100,60,255 --size 64x36 --frames 1-1");
    ASSERT_EQ(frames.status, 0) << frames.log;
    ASSERT_EQ(frames.frames.size(), 64u * 36u * 4u);
    const unsigned char halfWay[4] = {30, 50, 100, 255}; // B, G, R, A
    for (size_t i = 0; i < frames.frames.size(); ++i)
        ASSERT_EQ(frames.frames[i], halfWay[i % 4]) << "byte " << i;

    // Installed among the installation's plug-ins, it moves with it: lxhost finds it beside
    // itself, and it finds the libraries where the installation is now.
    const std::string moved = m_Folder / "moved";
    fs::rename(m_Prefix, moved);
    lxtest::LxhostRunner movedLxhost(moved + "/bin/lxhost");
    movedLxhost.withoutEnvironment("LX_PLUGIN_PATH").withoutEnvironment("FONTCONFIG_FILE");
    const lxtest::LxhostFrames movedFrames = movedLxhost.renderFrames(
        "Lumivex_LXFade", "--input solid:200,100,60,255 --size 64x36 --frames 1-1");
    ASSERT_EQ(movedFrames.status, 0) << movedFrames.log;
    EXPECT_EQ(movedFrames.frames, frames.frames);
}

} // namespace
