// Command lines a hostile or careless user gives lxhost, each with what it must answer: the
// exit status, the one error line (or none), and the files left in the folder afterwards.
// Every case runs the real lxhost as a child, under a time limit, so that a hang is a failed
// case rather than a stuck suite; resource limits are set on the child alone (prlimit).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CommandLineSupport.h"

using namespace lxhosttest;

// A row names only the fields it needs; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

bool sanitizerBuild()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

bool executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

struct HostileCase {
    std::string what;              // shown when the case fails
    std::vector<std::string> args; // lxhost's arguments; "{dir}" stands for the case's folder
    // prlimit options for the child ("--as=3000000000", "--nproc=11"); such a case is
    // skipped in the sanitizer build, whose own reservations no address-space limit holds.
    std::vector<std::string> limits;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string input;                               // standard input
    std::function<void(const std::string&)> prepare; // makes the case's files in its folder
    int status = 0;                                  // the exit status wanted
    // Text the one error line holds; empty: no error line at all.
    std::string error;
    // The folder's files afterwards, sorted; the files `prepare` made among them.
    std::vector<std::string> files;
};

std::string withFolder(std::string text, const std::string& dir)
{
    for (size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at + dir.size()))
        text.replace(at, 5, dir);
    return text;
}

// Runs every case in a folder of its own and checks all it must answer.
void runCases(const std::vector<HostileCase>& cases)
{
    const bool limitsHold = !sanitizerBuild() && executable("/usr/bin/prlimit");
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.limits.empty() && !limitsHold) {
            std::printf("[ SKIPPED  ] %s: resource limits do not hold in this build\n", c.what.c_str());
            continue;
        }
        TempDir dir;
        if (c.prepare)
            c.prepare(dir.path());
        // The child is killed when it hangs: 120 s is far past any case's honest time.
        std::vector<std::string> command{"--kill-after=5", "120"};
        if (!c.limits.empty()) {
            command.push_back("/usr/bin/prlimit");
            command.insert(command.end(), c.limits.begin(), c.limits.end());
        }
        command.push_back(testHost().binary());
        for (const std::string& a : c.args)
            command.push_back(withFolder(a, dir.path()));
        lxtest::LxhostRunner runner("/usr/bin/timeout");
        runner.withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR);
        for (const auto& [name, value] : c.environment)
            runner.withEnvironment(name, withFolder(value, dir.path()));
        const RunResult r = runner.run(command, c.input);

        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.error.empty()) {
            for (const std::string& line : r.errLines())
                EXPECT_NE(line.rfind("error:", 0), 0u) << r.err;
        } else {
            EXPECT_TRUE(r.oneErrorLine()) << r.err;
            EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        }
        EXPECT_EQ(dir.files(), c.files);
    }
}

} // namespace

TEST(HostileCommandLines, EachGetsItsStatusItsErrorLineAndLeavesOnlyItsFiles)
{
    std::vector<HostileCase> cases;

    // Memory and address space.

    // OpenGL and threads.

    // Files in and out.

    // Options and their values.
    cases.push_back({.what = "a plug-in that is not there",
                     .args = {"render", "NoSuchEffect", "--output", "{dir}/o_%04d.png"},
                     .status = 1,
                     .error = "unknown plug-in 'NoSuchEffect'"});

    // Plug-in settings.
    // An in or out frame at or beyond the ends of an int: the range editing holds the frame after it within an int.
    for (const char* frame : {"2147483647", "2147483648", "3.4e38", "-3.4e38"})
        for (const char* key : {"startTime", "endTime"})
            for (const char* plugin : {"Pause", "Flash"})
                cases.push_back({.what = std::string(plugin) + " " + key + " at " + frame,
                                 .args = {"render", plugin, "--size", "64x36", "--length", "3", "--set",
                                          std::string(key) + "=" + frame, "--output", "{dir}/f_%04d.png"},
                                 .files = {"f_0001.png", "f_0002.png", "f_0003.png"}});
    cases.push_back(
        {.what = "a timer text of 120,000 characters, nearly all beyond the picture",
         .args = {"render", "Timer", "--size", "64x36", "--length", "1", "--set", "Text=" + std::string(120'000, 'W'),
                  "--set", "tOutlineON=true", "--output", "{dir}/t_%04d.png"},
         .files = {"t_0001.png"}});
    cases.push_back({.what = "a metadata value of 5 million characters, shown in a row and searched by a lamp",
                     .args = {"render", "MetaData",     "--metadata", "{dir}/meta.json",
                              "--size", "64x36",        "--length",   "2",
                              "--set",  "enable4=true", "--set",      "vMetadataToSlot1=Big",
                              "--set",  "LED1=true",    "--set",      "MetadataSlot1Search=Big",
                              "--set",  "search1=TAIL", "--output",   "{dir}/m_%04d.png"},
                     .prepare =
                         [](const std::string& dir) {
                             std::ofstream(dir + "/meta.json")
                                 << "{\"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}\": {\"Big\": \""
                                 << std::string(5'000'000, 'W') << "TAIL\"}}";
                         },
                     .files = {"m_0001.png", "m_0002.png", "meta.json"}});

    // A picture drawn at a size far past any int: the logo's side from a stored size beyond its slider.
    cases.push_back({.what = "a metadata logo of size 3.4e38",
                     .args = {"render", "MetaData", "--size", "64x36", "--length", "1", "--set", "Logo_Size=3.4e38",
                              "--output", "{dir}/l_%04d.png"},
                     .files = {"l_0001.png"}});

    runCases(cases);
}
