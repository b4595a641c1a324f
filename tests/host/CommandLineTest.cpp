// The lxhost command line, run as users and the acceptance tests run it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "CommandLineSupport.h"
#include "lxhost/PngCodec.h"

using namespace lxhosttest;

namespace {
uint32_t crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string chunk(const std::string& type, const std::string& data)
{
    return bigEndian(static_cast<uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A PNG of a few dozen bytes whose header claims any size: 8-bit RGBA, an empty image
// stream, an end.
std::string pngClaiming(uint32_t width, uint32_t height)
{
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", "");
}
} // namespace

TEST(CommandLine, ListShowsOneLinePerPlugInWithItsIdentity)
{
    const RunResult r = runHost({"list", "--verbose"});
    EXPECT_NE(r.out.find("\nlxtest_copy\tHostCopy\tCopies the input unchanged \u2014 for tests\tLX_Test\t"
                         "{11111111-2222-3333-4444-555555555555}\t{66666666-7777-8888-9999-AAAAAAAAAAAA}\t"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nlxtest_fetch\tHostFetch\t\tLX_Test\t"), std::string::npos);
    EXPECT_NE(r.err.find("info: HostCopy started"), std::string::npos); // module lines go to stderr
}

TEST(CommandLine, ListPassesOverLibrariesThatAreNotPlugIns)
{
    const RunResult r = lxtest::LxhostRunner()
                            .withEnvironment("LX_PLUGIN_PATH",
                                             std::string(LXHOST_TEST_PLUGIN_DIR) + ":" + LXHOST_BAD_PLUGIN_DIR)
                            .run({"list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("lxtest_copy\tHostCopy\t"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("lxtest_empty"), std::string::npos);
    EXPECT_NE(r.err.find("warning: plug-in '" + std::string(LXHOST_BAD_PLUGIN_DIR) +
                         "/lxtest_empty.so' registers no classes in its moduleInit (not listed)"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("lxtest_noinit.so' has no moduleInit entry point (not listed)"), std::string::npos);
    EXPECT_EQ(r.err.find("error"), std::string::npos);
}

TEST(CommandLine, PagePrintsTheControlsOptionsAndParametersAfterTheSets)
{
    const RunResult r = runHost({"page", "HostCopy", "--set", "gain=12", "--set", "mode=invert"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  slider Page1W_gain key=gain rect=10,1,10,1 caption=\"gain\" default=50 range=0..100"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  gain=12 (float)\n"), std::string::npos);
    EXPECT_NE(r.out.find("  mode=1 (int)\n"), std::string::npos);
    EXPECT_NE(r.out.find("  changes=\"gain;mode;\" (string)\n"), std::string::npos);
    EXPECT_NE(r.err.find("event: copy-range 10 20 2 3\n"), std::string::npos) << r.err;

    const RunResult j = runHost({"page", "lxtest_copy", "--json"});
    ASSERT_EQ(j.status, 0) << j.err;
    const auto doc = nlohmann::json::parse(j.out);
    EXPECT_EQ(doc["plugin"]["effect"], "HostCopy");
    EXPECT_EQ(doc["controls"][5]["items"], nlohmann::json::array({"copy", "invert", "swap"}));
    EXPECT_EQ(doc["parameters"]["gain"]["value"], 50.0);
    EXPECT_EQ(doc["timeline"][0]["name"], "copy-range");
}

TEST(CommandLine, ARebuiltPageKeepsTheValuesSetAndHoldsEachControlOnce)
{
    const RunResult once = runHost({"page", "HostCopy", "--json"});
    ASSERT_EQ(once.status, 0) << once.err;
    const RunResult twice = runHost(
        {"page", "HostCopy", "--set", "gain=12", "--set", "r2=true", "--rebuild-page", "--json"});
    ASSERT_EQ(twice.status, 0) << twice.err;
    const auto first = nlohmann::json::parse(once.out);
    const auto rebuilt = nlohmann::json::parse(twice.out);
    EXPECT_EQ(rebuilt["controls"], first["controls"]);
    // The controls' defaults go only to keys without a value; the radio group keeps its choice.
    EXPECT_EQ(rebuilt["parameters"]["gain"]["value"], 12.0);
    EXPECT_EQ(rebuilt["parameters"]["r2"]["value"], true);
    EXPECT_EQ(rebuilt["parameters"]["r1"]["value"], false);
}

TEST(CommandLine, RenderWritesEightBitPngFramesNumberedByThePattern)
{
    TempDir dir;
    const RunResult r = runHost({"render", "HostCopy", "--input", "solid:10,20,30,200", "--size", "8x4", "--length", "5",
                          "--frames", "2-4", "--output", dir / "out_%04d.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"out_0002.png", "out_0003.png", "out_0004.png"}));
    const lxhost::Picture p = lxhost::PngCodec::read(dir / "out_0003.png");
    EXPECT_FALSE(p.isSixteenBit());
    EXPECT_EQ(p.width(), 8);
    EXPECT_EQ((std::vector<int>{p.row8(3)[28], p.row8(3)[29], p.row8(3)[30], p.row8(3)[31]}),
              (std::vector<int>{30, 20, 10, 200}));
    EXPECT_EQ(r.out, "");
}

TEST(CommandLine, AFrameRenderedAtSixteenBitsIsWrittenAtSixteenBits)
{
    TempDir dir;
    const RunResult r = runHost({"render", "HostFetch", "--input", "solid:1,2,3", "--size", "6x2", "--length", "1", "--set",
                          "mode=chain", "--output", dir / "f.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    const lxhost::Picture p = lxhost::PngCodec::read(dir / "f.png");
    ASSERT_TRUE(p.isSixteenBit());
    EXPECT_EQ(p.row16(0)[4 * 4], 12345);
    EXPECT_EQ(p.row16(0)[2 * 4 + 1], 1000);
}

TEST(CommandLine, RawFramesGoInOnStandardInputAndOutOnStandardOutput)
{
    std::string frames(2 * 3 * 2 * 4, '\0');
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = static_cast<char>(i * 7);
    const RunResult r = runHost({"render", "lxtest_copy", "--input", "-", "--size", "3x2", "--output", "-"}, frames);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, frames);

    const RunResult shifted = runHost({"render", "lxtest_fetch", "--input", "-", "--size", "3x2", "--set", "offset=1",
                                "--frames", "1", "--output", "-"},
                               frames);
    ASSERT_EQ(shifted.status, 0) << shifted.err;
    EXPECT_EQ(shifted.out, frames.substr(24)); // frame 1 shows frame 2
}

TEST(CommandLine, BadInputIsOneErrorLineAndNothingWritten)
{
    TempDir dir;
    const std::string out = dir / "o_%d.png";
    const std::string metadata = dir / "bad.json";
    { std::ofstream(metadata) << "{ not json"; }
    const std::string huge = dir / "huge.png";
    { std::ofstream(huge, std::ios::binary) << pngClaiming(60000, 60000); }
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string mentions;
    };
    const Case cases[] = {
        {{"render", "NoSuchEffect"}, "", "unknown plug-in 'NoSuchEffect'"},
        {{"render", ""}, "", "the plug-in name is empty: give a deliverable name, an effect name or a path"},
        {{"render", "/nowhere/lib.so"}, "", "does not exist"},
        {{"render", std::string(LXHOST_BAD_PLUGIN_DIR) + "/lxtest_empty.so"}, "", "registers no classes"},
        {{"render", "HostCopy", "--frames", "5-2"}, "", "--frames 5-2"},
        {{"render", "HostCopy", "--frames", "0-3"}, "", "--frames 0-3"},
        {{"render", "HostCopy", "--frames", "1-200"}, "", "the clip has frames 1-100"},
        {{"render", "HostCopy", "--frames", "1-99999999999"}, "", "the clip has frames 1-100"},
        {{"render", "HostCopy", "--frames", "two"}, "", "--frames two"},
        {{"render", "HostCopy", "--size", "0x10"}, "", "--size 0x10"},
        {{"render", "HostCopy", "--fps", "26"}, "", "--fps 26"},
        {{"render", "HostCopy", "--timecode", "10:00:00;00"}, "",
         "--timecode 10:00:00;00: ';' marks drop-frame time code, which 25 frames a second does not count"},
        {{"render", "HostCopy", "--fps", "29.97", "--timecode", "00:01:00;01"}, "",
         "--timecode 00:01:00;01: drop-frame time code skips 00:01:00;00 and ;01: no frame has that label"},
        {{"render", "HostCopy", "--fps", "30", "--timecode", "10:00:00:30"}, "",
         "--timecode 10:00:00:30: expected HH:MM:SS:FF (hours to 23, frames below 30 at 30 frames a second)"},
        {{"render", "HostCopy", "--timecode", "24:00:00:00"}, "", "--timecode 24:00:00:00: expected HH:MM:SS:FF"},
        {{"render", "HostCopy", "--length", "0"}, "", "--length 0"},
        {{"render", "HostCopy", "--threads", "-1"}, "", "--threads -1: from 1 to 256 workers"},
        {{"render", "HostCopy", "--threads", "100000"}, "", "--threads 100000: from 1 to 256 workers"},
        {{"render", "HostCopy", "--key", "Alt"}, "", "--key Alt"},
        {{"render", "HostCopy", "--set", "gain"}, "", "--set gain"},
        {{"render", "HostCopy", "--set", "gain=loud"}, "", "'loud' is not a number"},
        // Beyond the float range: stored as an infinity, were it taken.
        {{"render", "HostCopy", "--set", "gain=1e39"}, "", "'1e39' is beyond what a float parameter holds"},
        {{"render", "HostCopy", "--set", "gain@2=-1e39"}, "", "'-1e39' is beyond what a float parameter holds"},
        {{"render", "HostCopy", "--set", "loose=4e38"}, "", "'4e38' is beyond what a float parameter holds"},
        {{"render", "HostCopy", "--set", "mode=zigzag"}, "", "whose items are 0 \"copy\", 1 \"invert\", 2 \"swap\""},
        {{"render", "HostCopy", "--set", "mode@3=1"}, "", "key frames are for float keys"},
        {{"render", "HostCopy", "--input", dir / "missing.png"}, "", "missing.png"},
        {{"render", "HostCopy", "--input", huge}, "", "huge.png' claims 60000x60000 pixels, more than the host takes"},
        {{"render", "HostCopy", "--input", "solid:300,0,0"}, "", "solid:300,0,0"},
        {{"render", "HostCopy", "--input", "-", "--size", "4x4"}, std::string(40, 'x'), "ends within frame 1"},
        {{"render", "HostCopy", "--clip", "nameonly"}, "", "--clip nameonly"},
        {{"render", "HostCopy", "--metadata", metadata}, "", "is not valid JSON"},
        {{"render", "HostCopy", "--size", "4x4", "--length", "2", "--output", dir / "single.png"}, "",
         "no frame-number field"},
        {{"render", "HostCopy", "--output", dir / "o_%s.png"}, "", "o_%s.png"},
        {{"render", "HostCopy", "--output", dir / "absent/o_%d.png"}, "", "absent' of"},
        {{"render"}, "", "plugin is required"},
        {{"dance"}, "", "dance"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        const bool writes = std::find(args.begin(), args.end(), "--output") != args.end();
        if (!writes && args.size() > 1 && args[0] == "render") {
            args.push_back("--output");
            args.push_back(out);
        }
        const RunResult r = runHost(args, c.input);
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        EXPECT_NE(r.status, 0) << shown;
        EXPECT_TRUE(r.oneErrorLine()) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << shown << "\n" << r.err;
    }
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"bad.json", "huge.png"}));
}

TEST(CommandLine, SettingsThatReachNothingWarnOnceEach)
{
    const RunResult r = runHost({"render",   "lxtest_copy", "--size",   "4x4",
                                 "--length", "5",           "--frames", "1-2",
                                 "--clip",   "clipA=ramp",  "--clip",   "clipB=solid:1,2,3",
                                 "--set",    "gain=150",    "--set",    "gain@3=-5",
                                 "--set",    "gain@9=10",   "--set",    "SourceON=false",
                                 "--set",    "builtPages=7"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> warnings;
    for (const std::string& line : r.errLines())
        if (line.rfind("warning: ", 0) == 0)
            warnings.push_back(line.substr(9));
    std::sort(warnings.begin(), warnings.end());
    // Keys the plug-in holds ("builtPages") or reads without a control ("SourceON") are
    // kept quietly: only what reaches nothing is named (a key that reaches nothing at all
    // is refused: CommandLineGuidanceTest).
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "--clip clipB: the page has no clip selector of that name (it has clipA); the clip is not used",
                  "--set gain=150: outside the slider's range 0..100",
                  "--set gain@3=-5: outside the slider's range 0..100",
                  "--set gain@9=10: frame 9 is outside the clip (frames 1-5); the key frame is never reached",
              }));
}

TEST(CommandLine, AWorkerPoolTheSystemCutsShortIsOneErrorLine)
{
    // Root is not held to a thread limit: lxhost runs under one as a user of its own, whose
    // count no other process shares.
    lxtest::LxhostRunner limited("/usr/bin/prlimit");
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run lxhost as another user under a thread limit";
    if (!limited.available() || !std::filesystem::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "prlimit and setpriv are not installed";
    const std::string user = std::to_string(61000 + ::getpid() % 1000);
    const RunResult r = limited.withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR)
                            .withEnvironment("ASAN_OPTIONS", "detect_leaks=0")
                            .run({"--nproc=64:64", "/usr/bin/setpriv", "--reuid=" + user, "--regid=" + user,
                                  "--clear-groups", "--", testHost().binary(), "render", "lxtest_copy", "--size", "4x4",
                                  "--length", "1", "--threads", "256"});
    EXPECT_EQ(r.status, 1);
    ASSERT_TRUE(r.oneErrorLine()) << r.err;
    std::smatch m;
    const std::string line = r.errLines().back();
    ASSERT_TRUE(std::regex_match(line, m, std::regex("error: could not start ([0-9]+) of 256 worker threads: (.+)")))
        << line;
    EXPECT_GT(std::stoi(m[1]), 190); // about 60 started under the limit of 64
    EXPECT_EQ(m[2], std::strerror(EAGAIN));
}

TEST(CommandLine, AFailedKitAssertionNamesItsPlaceAndExitsWithOne)
{
    const RunResult r = runHost({"render", "HostFetch", "--size", "4x4", "--length", "1", "--set", "mode=verify"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: TFERROXVERIFY expression \"frame < 0\" failed! ("), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("FetchPlugin.cpp:"), std::string::npos);
}

TEST(CommandLine, HeldKeysAndThreadsAreAccepted)
{
    const RunResult r = runHost({"render", "HostCopy", "--size", "4x4", "--length", "3", "--key", "F11", "--key", "shift",
                          "--threads", "3", "--fps", "29.97"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("error"), std::string::npos);
}
