// What lxhost tells a newcomer: its version, the plug-ins and their settings, quiet runs
// unless more is asked for, and a refusal that names what was probably meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CommandLineSupport.h"

using namespace lxhosttest;

namespace {
constexpr auto npos = std::string::npos;

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool hasLine(const std::string& text, const std::string& line)
{
    const auto lines = linesOf(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const std::string kCopyLibrary = std::string(LXHOST_TEST_PLUGIN_DIR) + "/lxtest_copy.so";
} // namespace

TEST(CommandLineGuidance, VersionIsTheProjectsAndEndsWell)
{
    const RunResult r = runHost({"--version"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "lxhost (Lumivex) " LX_PROJECT_VERSION "\n");
}

// The start line of the copy plug-in's module is an information line: shown with -v or
// --verbose (before or after the command) or LX_LOG=info, and by nothing else; a warning
// shows either way.
TEST(CommandLineGuidance, InformationLinesShowOnlyWhenAskedFor)
{
    struct Case {
        std::vector<std::string> args;
        std::string logLevel; // LX_LOG; empty: not set
        bool shown;
    };
    const std::vector<std::string> page{"page", "HostCopy", "--size", "4x4", "--set", "gain=150"};
    const auto with = [&](std::vector<std::string> more, bool before = false) {
        std::vector<std::string> args = page;
        args.insert(before ? args.begin() : args.end(), more.begin(), more.end());
        return args;
    };
    const Case cases[] = {
        {page, "", false},
        {with({"-v"}), "", true},
        {with({"--verbose"}), "", true},
        {with({"--verbose"}, true), "", true},
        {page, "info", true},
        {page, "warning", false},
        {page, "INFO", false}, // exactly "info"
    };
    for (const Case& c : cases) {
        lxtest::LxhostRunner host = testHost();
        if (c.logLevel.empty())
            host.withoutEnvironment("LX_LOG");
        else
            host.withEnvironment("LX_LOG", c.logLevel);
        const RunResult r = host.run(c.args);
        std::string shown = "LX_LOG=" + c.logLevel;
        for (const auto& a : c.args)
            shown += " " + a;
        ASSERT_EQ(r.status, 0) << shown << "\n" << r.err;
        EXPECT_EQ(hasLine(r.err, "info: HostCopy started"), c.shown) << shown << "\n" << r.err;
        EXPECT_EQ(r.err.find("info:") != npos, c.shown) << shown << "\n" << r.err;
        EXPECT_TRUE(hasLine(r.err, "warning: --set gain=150: outside the slider's range 0..100")) << shown << "\n"
                                                                                                  << r.err;
    }
}

TEST(CommandLineGuidance, ListHasAHeaderAndOneRowPerPlugInWithWhatItDoes)
{
    const RunResult r = runHost({"list"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "deliverable\teffect\tdescription");
    // The copy plug-in's description holds a tab, which would make a fourth column.
    EXPECT_TRUE(hasLine(r.out, "lxtest_copy\tHostCopy\tCopies the input unchanged \u2014 for tests")) << r.out;
    // The fetch plug-in exports no description: an empty column, not a missing row.
    EXPECT_TRUE(hasLine(r.out, "lxtest_fetch\tHostFetch\t")) << r.out;
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 2) << lines[i];
    EXPECT_EQ(r.out.find("{11111111"), npos) << "GUIDs only with -v or --json";

    const RunResult v = runHost({"list", "-v"});
    ASSERT_EQ(v.status, 0) << v.err;
    EXPECT_EQ(linesOf(v.out).front(), "deliverable\teffect\tdescription\tdeveloper\tuiGuid\trenderGuid\tpath");
    EXPECT_TRUE(hasLine(v.out, "lxtest_copy\tHostCopy\tCopies the input unchanged \u2014 for tests\tLX_Test\t"
                               "{11111111-2222-3333-4444-555555555555}\t{66666666-7777-8888-9999-AAAAAAAAAAAA}\t" +
                                   kCopyLibrary))
        << v.out;

    // Its help names the flag.
    const RunResult help = runHost({"list", "--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    EXPECT_NE(help.out.find("-v,--verbose"), npos) << help.out;
}

TEST(CommandLineGuidance, ListAsJsonHoldsEveryFieldOfEachPlugIn)
{
    const RunResult r = runHost({"list", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json all = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(all.is_array()) << r.out;
    nlohmann::json copy, fetch;
    for (const nlohmann::json& p : all) {
        for (const char* field : {"deliverable", "effect", "developer", "description", "uiGuid", "renderGuid", "path"})
            EXPECT_TRUE(p.contains(field) && p[field].is_string()) << field << " in " << p.dump();
        if (p.value("deliverable", "") == "lxtest_copy")
            copy = p;
        if (p.value("deliverable", "") == "lxtest_fetch")
            fetch = p;
    }
    // In JSON the description is kept as the plug-in wrote it, tab included.
    EXPECT_EQ(copy, nlohmann::json({{"deliverable", "lxtest_copy"},
                                    {"effect", "HostCopy"},
                                    {"developer", "LX_Test"},
                                    {"description", "Copies the input\tunchanged \u2014 for tests"},
                                    {"uiGuid", "{11111111-2222-3333-4444-555555555555}"},
                                    {"renderGuid", "{66666666-7777-8888-9999-AAAAAAAAAAAA}"},
                                    {"path", kCopyLibrary}}));
    EXPECT_EQ(fetch.value("description", "?"), "");
}

// The copy plug-in's page (tests/host/plugins/CopyPlugin.cpp): two tabs in one group, a
// slider, a menu, a colour, a text, a clip selector, a button, a label, two radio groups and
// a control replaced by another of its name.
TEST(CommandLineGuidance, ParamsShowsOneRowPerSettingAndARadioGroupAsOneChoice)
{
    const RunResult r = runHost({"page", "HostCopy", "--params"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "key\ttype\tdefault\trange\tcaption");
    for (const std::string& row : {
             std::string("master\tradio\tmaster\tmaster | info\tsettings | info"),
             std::string("gain\tslider\t50\t0..100 %\tgain"),
             std::string("mode\tmenu\t0\t0 \"copy\", 1 \"invert\", 2 \"swap\"\t"),
             std::string("title\ttext\t\"hello\"\ttext\t"),
             std::string("clipA\tclip\t-\t--clip clipA=SRC\tclip A"),
             // All members start off: the host turns the first on.
             std::string("r1\tradio\tr1\tr1 | r2 | r3\tone | two | three"),
             std::string("solo\tradio\tsolo\tsolo | solo2\tsolo | solo 2"),
             std::string("dupB\tmenu\t1\t0 \"a\", 1 \"b\"\t"),
         })
        EXPECT_TRUE(hasLine(r.out, row)) << row << "\n" << r.out;
    // Members are no rows of their own; buttons, labels and boxes are no settings; the
    // host's own keys are not the effect's.
    for (const std::string absent :
         {"r2\t", "info\t", "reset\t", "version\t", "MeasureMe", "Page1W", "ForceSingleRenderProcess", "__stc_fps__"})
        for (const std::string& line : lines)
            EXPECT_NE(line.rfind(absent, 0), 0u) << line;
}

// Each slip names what was meant, found by edit distance without regard to case, nearest
// first and at most three.
TEST(CommandLineGuidance, AMisspellingIsRefusedWithTheNearestNames)
{
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        // Commands.
        {{"lst"}, "unknown command 'lst' (did you mean list?)"},
        {{"pgae", "HostCopy"}, "unknown command 'pgae' (did you mean page?)"},
        {{"-v", "rendr", "HostCopy"}, "unknown command 'rendr' (did you mean render?)"},
        {{"dance"}, "unknown command 'dance': list, page or render"},
        // Options, of the command given.
        {{"render", "HostCopy", "--outptu", "x.png"}, "--outptu (did you mean --output?)"},
        {{"render", "HostCopy", "--frame", "1"}, "--frame (did you mean --frames?)"},
        {{"page", "HostCopy", "--sets", "gain=1"}, "--sets (did you mean --set?)"},
        {{"page", "HostCopy", "--param"}, "--param (did you mean --params?)"},
        {{"list", "--jsno"}, "--jsno (did you mean --json?)"},
        // Plug-ins, by effect name or deliverable.
        {{"render", "HostCpy"}, "unknown plug-in 'HostCpy' (did you mean HostCopy?)"},
        {{"render", "hostcopy"}, "unknown plug-in 'hostcopy' (did you mean HostCopy?)"},
        {{"page", "lxtest_cpoy"}, "unknown plug-in 'lxtest_cpoy' (did you mean lxtest_copy?)"},
        {{"page", "Nothing"}, "unknown plug-in 'Nothing': no deliverable or effect of that name in "},
        // Keys, after the first frame has been rendered.
        {{"render", "HostCopy", "--set", "gian=5"},
         "'gian', the host holds no such parameter and the plug-in never "
         "read it (did you mean gain?)"},
        {{"render", "HostCopy", "--set", "GAIN=5"}, "(did you mean gain?)"},
        {{"render", "HostCopy", "--set", "mdoe=1"}, "(did you mean mode?)"},
        {{"render", "HostCopy", "--set", "r=true"}, "(did you mean r1, r2 or r3?)"},
        {{"render", "HostCopy", "--set", "zzzzzz=1"}, "never read it; lxhost page lxtest_copy --params lists the keys"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        if (args[0] == "render") {
            for (const char* more : {"--size", "4x4", "--length", "2"})
                args.push_back(more);
        }
        const RunResult r = runHost(args);
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        EXPECT_NE(r.status, 0) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_TRUE(r.oneErrorLine()) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find(c.mentions), npos) << shown << "\n" << r.err;
        if (args[0] == "render" && args[1] != "HostCopy") {
            EXPECT_NE(r.err.find("lxhost list shows the plug-ins"), npos) << r.err;
        }
    }
}

// A page is built without a render, so a key no control edits may still be one the render
// reads: the page warns with the nearest keys and goes on.
TEST(CommandLineGuidance, AnUnknownKeyOnAPageIsAWarningWithTheNearestKeys)
{
    const struct {
        std::string set;
        std::string mentions;
    } cases[] = {
        {"gian=5", "warning: --set gian=5: no control of the page edits 'gian' and the host holds no such parameter "
                   "(did you mean gain?); only a render shows whether the plug-in reads it"},
        {"r=true", "(did you mean r1, r2 or r3?)"},
    };
    for (const auto& c : cases) {
        const RunResult r = runHost({"page", "HostCopy", "--set", c.set});
        EXPECT_EQ(r.status, 0) << c.set << "\n" << r.err;
        EXPECT_NE(r.out, "") << c.set;
        EXPECT_NE(r.err.find(c.mentions), npos) << c.set << "\n" << r.err;
    }
}

TEST(CommandLineGuidance, AnUnknownKeyStopsTheRenderBeforeAFrameIsWritten)
{
    TempDir dir;
    const RunResult r = runHost(
        {"render", "HostCopy", "--size", "4x4", "--length", "3", "--set", "gian=5", "--output", dir / "f_%d.png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.oneErrorLine()) << r.err;
    EXPECT_TRUE(dir.files().empty());
}

TEST(CommandLineGuidance, WhatCannotBeReadOrWrittenIsRefusedWithWhatToDoInstead)
{
    TempDir dir;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    };
    const std::string clip = write("clip.mp4", std::string("\0\0\0\x18"
                                                           "ftypisom\0\0\x02\0",
                                                           16));
    // A video by its first bytes alone.
    const std::string take = write("take1.dat", std::string("\x1a\x45\xdf\xa3\x01\0\0\0", 8));
    // Not a PNG, but nothing like a video either.
    const std::string junk = write("junk.png", "not a picture");
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
        bool recipe; // the pipe that feeds a video in
    };
    const Case cases[] = {
        {{"--output", dir / "out.mp4"}, "--output " + dir / "out.mp4" + ": lxhost writes PNG files", false},
        {{"--output", dir / "out_%04d.jpg"}, "ending in .png", false},
        {{"--output", dir.path()}, "ending in .png", false},
        {{"--input", "-"}, "--input -: raw frames on standard input carry no size: give it with --size", false},
        {{"--clip", "clipA=-"}, "--clip clipA=-: raw frames on standard input carry no size", false},
        {{"--input", clip}, "--input " + clip, true},
        {{"--input", take}, "--input " + take, true},
        {{"--clip", "clipA=" + take}, "--clip clipA=" + take, true},
        {{"--input", junk}, "--input " + junk, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"render", "HostCopy", "--length", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        const RunResult r = runHost(args);
        EXPECT_NE(r.status, 0) << shown;
        EXPECT_TRUE(r.oneErrorLine()) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find(c.mentions), npos) << shown << "\n" << r.err;
        const std::string source = c.args[1].substr(c.args[1].find('=') + 1);
        EXPECT_EQ(r.err.find("ffmpeg -i " + source +
                             " -f rawvideo -pix_fmt bgra - | lxhost render HostCopy "
                             "--input - --size WxH") != npos,
                  c.recipe)
            << shown << "\n"
            << r.err;
    }
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"clip.mp4", "junk.png", "take1.dat"}));
}

TEST(CommandLineGuidance, AnOutputThatIsAPngOrADeviceIsTaken)
{
    TempDir dir;
    for (const std::string& output : {dir / "upper.PNG", std::string("/dev/null")}) {
        const RunResult r = runHost({"render", "HostCopy", "--size", "4x4", "--length", "1", "--output", output});
        EXPECT_EQ(r.status, 0) << output << "\n" << r.err;
    }
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"upper.PNG"}));
}

TEST(CommandLineGuidance, ARenderWithoutOutputSaysNothingIsWritten)
{
    const RunResult r = runHost({"render", "HostCopy", "--size", "4x4", "--length", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(hasLine(r.err, "note: no --output: frames are rendered and dropped, nothing is written")) << r.err;
    EXPECT_EQ(r.err.find("warning:"), npos) << r.err;
    EXPECT_EQ(r.out, "");
}
