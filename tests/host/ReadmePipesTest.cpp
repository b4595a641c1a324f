// The README's FFmpeg pipes, run as a user would paste them into a shell: the same commands,
// at 64x36 and five frames so that they stay quick. A README that drifts from what lxhost
// takes (an option renamed, a size no longer given) fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLineSupport.h"

using namespace lxhosttest;

namespace {
std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ```sh blocks of the README's section headed by the given line, up to the next heading.
std::vector<std::string> shellBlocksOfSection(const std::string& readme, const std::string& heading)
{
    std::vector<std::string> blocks;
    const size_t start = readme.find("\n" + heading + "\n");
    if (start == std::string::npos)
        return blocks;
    const size_t end = readme.find("\n#", start + heading.size() + 1);
    const std::string section = readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t at = 0;
    while ((at = section.find("```sh\n", at)) != std::string::npos) {
        const size_t body = at + 6;
        const size_t close = section.find("```", body);
        if (close == std::string::npos)
            break;
        blocks.push_back(section.substr(body, close - body));
        at = close + 3;
    }
    return blocks;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

bool onPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// Frames of a video file, counted by decoding it.
int framesOf(const std::string& file)
{
    const std::string command = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                "stream=nb_read_frames -of csv=p=0 " +
                                quoted(file);
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    int frames = -1;
    if (std::fscanf(pipe, "%d", &frames) != 1)
        frames = -1;
    ::pclose(pipe);
    return frames;
}
} // namespace

TEST(ReadmePipes, EveryRecipeRunsAsWritten)
{
    if (!onPath("ffmpeg") || !onPath("ffprobe") || !onPath("bash"))
        GTEST_SKIP() << "ffmpeg, ffprobe or bash is not installed (scripts/setup.sh installs FFmpeg)";
    const std::vector<std::string> blocks = shellBlocksOfSection(readText(std::string(LX_SOURCE_ROOT) + "/README.md"),
                                                                 "### Pipes with FFmpeg");
    // What each recipe leaves behind: a PNG sequence, a ProRes file, an H.264 file.
    struct Expected {
        std::string file;
        bool video;
    };
    const std::vector<Expected> expected = {{"out/scan_0005.png", false}, {"scanlines.mov", true}, {"mono.mp4", true}};
    ASSERT_EQ(blocks.size(), expected.size()) << "the README's pipes section changed: update this test with it";

    TempDir dir;
    const std::string clip = "ffmpeg -v error -f lavfi -i testsrc2=size=64x36:rate=25 -frames:v 5 -pix_fmt yuv420p " +
                             quoted(dir / "clip.mp4");
    ASSERT_EQ(std::system(clip.c_str()), 0);
    for (size_t i = 0; i < blocks.size(); ++i) {
        std::string recipe = blocks[i];
        replaceAll(recipe, "build/bin/lxhost", quoted(testHost().binary()));
        replaceAll(recipe, "1280x720", "64x36");
        replaceAll(recipe, "1920x1080", "64x36");
        replaceAll(recipe, "--length 50", "--length 5 --size 64x36");
        const std::string script = "cd " + quoted(dir.path()) + " && mkdir -p out && " + recipe;
        const std::string command = "bash -o pipefail -ec " + quoted(script) + " </dev/null >" +
                                    quoted(dir / "log.txt") + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << recipe << "\n" << readText(dir / "log.txt");
        const std::string made = dir / expected[i].file;
        if (expected[i].video)
            EXPECT_EQ(framesOf(made), 5) << recipe;
        else
            EXPECT_TRUE(std::ifstream(made).good()) << recipe;
    }
}
