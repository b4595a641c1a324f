// The host services plug-ins are written against, through the command line: the clip's
// time codes, rate and 1000/1001 flag from --fps and --timecode, timeline events printed
// as "event:" lines, page buttons pressed with --press, and metadata sets by GUID.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CommandLineSupport.h"

using namespace lxhosttest;

namespace {
// lxhost with the information lines shown: the services plug-in reports what it saw in
// them.
RunResult runReporting(const std::vector<std::string>& args)
{
    return testHost().withEnvironment("LX_LOG", "info").run(args);
}

// The log lines of the run that start with one of the prefixes, in order.
std::vector<std::string> linesStarting(const RunResult& r, const std::vector<std::string>& prefixes)
{
    std::vector<std::string> out;
    for (const std::string& line : r.errLines())
        for (const std::string& p : prefixes)
            if (line.rfind(p, 0) == 0) {
                out.push_back(line);
                break;
            }
    return out;
}

// What the services plug-in saw when it rendered the frame.
std::string seenAt(const RunResult& r, int frame)
{
    const auto lines = linesStarting(r, {"info: frame " + std::to_string(frame) + " of "});
    return lines.empty() ? std::string() : lines.front();
}
} // namespace

TEST(HostServices, TimeCodesFollowTheRateAndTheStartGiven)
{
    // Worked out by hand: drop-frame counting skips labels ;00 and ;01 (;00 to ;03 at
    // 59.94) at every minute but each tenth.
    struct Case {
        std::string fps;
        std::string start; // empty: the default
        int frame;
        std::string seen;
    };
    const Case cases[] = {
        {"25", "", 26, "source 10:00:01:00 dest 10:00:01:00 start 10:00:00:00 fps 25 1001 no"},
        {"29.97", "00:00:59;28", 3, "source 00:01:00;02 dest 00:01:00;02 start 00:00:59;28 fps 30 1001 yes"},
        {"29.97", "00:09:59;28", 3, "source 00:10:00;00 dest 00:10:00;00 start 00:09:59;28 fps 30 1001 yes"},
        {"59.94", "00:00:59;58", 3, "source 00:01:00;04 dest 00:01:00;04 start 00:00:59;58 fps 60 1001 yes"},
        {"23.976", "01:00:00:00", 25, "source 01:00:01:00 dest 01:00:01:00 start 01:00:00:00 fps 24 1001 yes"},
        {"30", "23:59:59:29", 2, "source 00:00:00:00 dest 00:00:00:00 start 23:59:59:29 fps 30 1001 no"},
        {"50", "00:00:00:00", 51, "source 00:00:01:00 dest 00:00:01:00 start 00:00:00:00 fps 50 1001 no"},
        {"60", "00:00:59:59", 2, "source 00:01:00:00 dest 00:01:00:00 start 00:00:59:59 fps 60 1001 no"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"render", "lxtest_services", "--size", "4x4",      "--length",
                                      "60",     "--fps",           c.fps,    "--frames", std::to_string(c.frame)};
        if (!c.start.empty()) {
            args.push_back("--timecode");
            args.push_back(c.start);
        }
        const RunResult r = runReporting(args);
        ASSERT_EQ(r.status, 0) << c.fps << " " << c.start << "\n" << r.err;
        EXPECT_EQ(seenAt(r, c.frame), "info: frame " + std::to_string(c.frame) + " of 60: " + c.seen +
                                          " clip 'bars' length 60 originator '' keys ''")
            << c.fps << " " << c.start;
    }
}

TEST(HostServices, TimelineEventsAreLinesAndButtonsArePressedAtTheirFrames)
{
    const RunResult r = runReporting({"render", "lxtest_services", "--size", "4x4", "--length", "10", "--frames", "5-8",
                                      "--press", "setIn@7", "--press", "setIn@9"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(linesStarting(r, {"event: ", "info: setIn", "info: frame 6 ", "info: frame 7 ", "warning: --press"}),
              (std::vector<std::string>{
                  "event: pause-10 frames 5 15 0 0",
                  "event: marker 15 17 1 2",
                  "info: frame 6 of 10: source 10:00:00:05 dest 10:00:00:05 start 10:00:00:00 fps 25 1001 no clip "
                  "'bars' length 10 originator '' keys ''",
                  // Pressed once frame 7 is the current frame, before it renders; the events are asked again.
                  "info: setIn pressed at frame 7",
                  "event: pause-10 frames 7 17 0 0",
                  "event: marker 17 19 1 2",
                  "info: frame 7 of 10: source 10:00:00:06 dest 10:00:00:06 start 10:00:00:00 fps 25 1001 no clip "
                  "'bars' length 10 originator '' keys ''",
                  "warning: --press setIn@9: frame 9 was not rendered; the button was not pressed",
              }));

    // Without a frame, a button is pressed once the page is built; a page alone presses
    // the buttons of frames at their frames.
    const RunResult now = runReporting(
        {"render", "lxtest_services", "--size", "4x4", "--length", "3", "--press", "setIn"});
    ASSERT_EQ(now.status, 0) << now.err;
    EXPECT_EQ(linesStarting(now, {"event: ", "info: setIn"}),
              (std::vector<std::string>{"info: setIn pressed at frame 1", "event: pause-10 frames 1 11 0 0",
                                        "event: marker 11 13 1 2"}));
    const RunResult page = runReporting({"page", "lxtest_services", "--size", "4x4", "--press", "setIn@4"});
    ASSERT_EQ(page.status, 0) << page.err;
    EXPECT_NE(page.out.find("  inFrame=4 (float)\n"), std::string::npos) << page.out;
    EXPECT_EQ(linesStarting(page, {"info: setIn"}), (std::vector<std::string>{"info: setIn pressed at frame 4"}));

    for (const auto& [press, mentions] : std::vector<std::pair<std::string, std::string>>{
             {"inFrame", "--press inFrame: no button of the page has the key 'inFrame' (its buttons: setIn)"},
             {"setIn@0", "--press setIn@0: '0' is not a frame number (1 to 2147483647)"},
             {"@3", "--press @3: the key is empty"}}) {
        const RunResult bad = runHost(
            {"render", "lxtest_services", "--size", "4x4", "--length", "3", "--press", press});
        EXPECT_NE(bad.status, 0) << press;
        EXPECT_TRUE(bad.oneErrorLine()) << bad.err;
        EXPECT_NE(bad.err.find("error: " + mentions), std::string::npos) << bad.err;
    }
}

TEST(HostServices, MetadataIsReadBySetAndKey)
{
    TempDir dir;
    {
        std::ofstream(dir / "meta.json") << R"({
            "{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}": {"Camera": "A", "Lens": "35mm", "Scene": 12},
            "{08CD10AE-375E-47c5-9801-E89E24CFC619}": {"Originator": "Studio 2"}
        })";
    }
    const RunResult r = runReporting({"render", "lxtest_services", "--size", "4x4", "--length", "2", "--frames", "2",
                                      "--metadata", dir / "meta.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(seenAt(r, 2).find("clip 'bars' length 2 originator 'Studio 2' keys 'Camera;Lens;Scene'"),
              std::string::npos)
        << r.err;
}
