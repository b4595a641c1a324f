// What lxhost tells a newcomer: its version, the plug-ins and their settings, quiet runs
// unless more is asked for, and a refusal that names what was probably meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CommandLineSupport.h"
#include "ParamsRows.h"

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
TEST(CommandLineGuidance, ParamsShowsOneRowPerSettingRadioMemberAndButton)
{
    const RunResult r = runHost({"page", "HostCopy", "--params"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), lxtest::kParamsHeader);
    for (const std::string& row : {
             // The tabs are a radio group like any other.
             std::string("master\tradio\ttrue\tgroup master: master | info\tsettings"),
             std::string("info\tradio\tfalse\tgroup master: master | info\tinfo"),
             std::string("gain\tslider\t50\t0..100 %\tgain"),
             std::string("mode\tmenu\t0\t0 \"copy\", 1 \"invert\", 2 \"swap\"\t"),
             std::string("tint\tcolour\t1,0.5,0\tR,G,B in 0..1\t"),
             // A text as --set takes it back: no quotes.
             std::string("title\ttext\thello\ttext\t"),
             std::string("clipA\tclip\t-\t--clip clipA=SRC\tclip A"),
             std::string("reset\tbutton\t-\t--press reset\treset"),
             // All members start off: the host turns the first on.
             std::string("r1\tradio\ttrue\tgroup r1: r1 | r2 | r3\tone"),
             std::string("r2\tradio\tfalse\tgroup r1: r1 | r2 | r3\ttwo"),
             std::string("r3\tradio\tfalse\tgroup r1: r1 | r2 | r3\tthree"),
             // Both start on: the first keeps the group.
             std::string("solo\tradio\ttrue\tgroup solo: solo | solo2\tsolo"),
             std::string("solo2\tradio\tfalse\tgroup solo: solo | solo2\tsolo 2"),
             std::string("dupB\tmenu\t1\t0 \"a\", 1 \"b\"\t"),
             // Keys the plug-in writes and no control edits: shown, marked, not settings.
             std::string("builtPages\tfloat\t1\twritten by the plug-in\t"),
         })
        EXPECT_TRUE(hasLine(r.out, row)) << row << "\n" << r.out;
    // Labels and boxes are no settings; a radio group is no key; the host's own keys are not
    // the effect's; a key whose control was replaced is edited by nothing and written by
    // nobody but the host.
    for (const std::string absent :
         {"r1 | r2", "version\t", "MeasureMe", "Page1W", "ForceSingleRenderProcess", "__stc_fps__", "dupA\t"})
        for (const std::string& line : lines)
            EXPECT_NE(line.rfind(absent, 0), 0u) << line;
}

// Every row of the copy plug-in's --params is taken back as printed, in one run: each
// setting at its default, each button pressed. A group whose members all start off is the
// case to watch: the member the host turns on must not be given back as off. (tests/pages
// gives back the rows of every plug-in of the build.)
TEST(CommandLineGuidance, ParamsRowsAreTakenBackAsPrinted)
{
    const RunResult params = runHost({"page", "HostCopy", "--params"});
    ASSERT_EQ(params.status, 0) << params.err;
    const std::vector<lxtest::ParamsRow> rows = lxtest::paramsRows(params.out);
    for (const lxtest::ParamsRow& row : rows)
        EXPECT_EQ(row.columns, 5u) << row.key;
    std::vector<std::string> args{"render", "HostCopy", "--size", "4x4", "--length", "1"};
    const std::vector<std::string> back = lxtest::givenBack(rows);
    args.insert(args.end(), back.begin(), back.end());
    const RunResult r = runHost(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("error:"), npos) << r.err;
    EXPECT_EQ(r.err.find("warning:"), npos) << r.err;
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
