// Command lines a hostile or careless user gives lxhost, each with what it must answer: the
// exit status, the one error line (or none), and the files left in the folder afterwards.
// Every case runs the real lxhost as a child, under a time limit, so that a hang is a failed
// case rather than a stuck suite; resource limits are set on the child alone (prlimit).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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
    // A plug-in's own error line is no failure of the run: shown as a warning, the frames
    // written, exit 0.
    cases.push_back({.what = "a plug-in that logs an error while the run goes on",
                     .args = {"render", "Counter", "--set", "Text=abc", "--size", "32x18", "--length", "2", "--output",
                              "{dir}/c_%04d.png"},
                     .files = {"c_0001.png", "c_0002.png"}});
    // An empty value, as an unset shell variable gives, is refused on every option, never
    // taken as the option left out.
    for (const char* option : {"--output", "--frames", "--timecode", "--metadata", "--press", "--set", "--clip"})
        cases.push_back({.what = std::string("an empty ") + option,
                         .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", option, ""},
                         .status = 2,
                         .error = std::string("error: ") + option + ": the value is empty; expected "});
    cases.push_back({.what = "an empty --fps on page",
                     .args = {"page", "HostCopy", "--fps", ""},
                     .status = 2,
                     .error = "error: --fps: the value is empty; expected frame rate of the clips"});
    // Frame numbers run from 1 to the largest int, the same for every option that takes one.
    cases.push_back({.what = "a key frame at the last frame number",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", "--set", "gain@2147483647=50",
                              "--output", "{dir}/o_%d.png"},
                     .files = {"o_1.png"}});
    cases.push_back({.what = "a key frame past the last frame number",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", "--set", "gain@2147483648=50",
                              "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "--set gain@2147483648=50: '2147483648' is not a frame number (1 to 2147483647)"});
    cases.push_back({.what = "a press past the last frame number",
                     .args = {"page", "HostCopy", "--press", "reset@99999999999"},
                     .status = 1,
                     .error = "--press reset@99999999999: '99999999999' is not a frame number (1 to 2147483647)"});
    cases.push_back({.what = "a range past the last frame number",
                     .args = {"render", "HostCopy", "--frames", "1-2147483648", "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "--frames 1-2147483648: expected A-B (or A), frame numbers from 1 to 2147483647"});
    cases.push_back({.what = "a length past the last frame number",
                     .args = {"render", "HostCopy", "--length", "2147483648", "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "error: --length 2147483648: expected a number of frames from 1 to 2147483647"});
    // Numbers are decimal: a leading zero is no octal, "0x" no hexadecimal.
    cases.push_back({.what = "a length with a leading zero",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "010", "--frames", "9-10", "--output",
                              "{dir}/o_%02d.png"},
                     .files = {"o_09.png", "o_10.png"}});
    cases.push_back({.what = "a thread count in hexadecimal",
                     .args = {"render", "HostCopy", "--threads", "0x10", "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "error: --threads 0x10: from 1 to 256 workers"});
    // Bytes that are not UTF-8 are echoed escaped, alike wherever the message echoes them.
    cases.push_back(
        {.what = "a pressed key that is not UTF-8",
         .args = {"page", "HostCopy", "--press", "\xff\xfe"},
         .status = 1,
         .error = "error: --press \\xFF\\xFE: no button of the page has the key '\\xFF\\xFE' (its buttons: "});
    cases.push_back({.what = "a value that is not UTF-8",
                     .args = {"render", "HostCopy", "--set", "gain=\xff", "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "--set gain=\\xFF: 'gain' is edited by slider 'Page1W_gain': '\\xFF' is not a number"});
    // Deliverables as the README's table writes them, without the suite's prefix; an effect
    // name that two plug-ins share is still refused.
    cases.push_back({.what = "a deliverable without its prefix",
                     .args = {"render", "LXSharpen", "--size", "8x8", "--length", "1", "--output", "{dir}/s_%d.png"},
                     .files = {"s_1.png"}});
    cases.push_back({.what = "an effect name that two plug-ins share",
                     .args = {"render", "SoloRGB", "--size", "8x8", "--length", "1", "--output", "{dir}/s_%d.png"},
                     .status = 1,
                     .error = "error: effect name 'SoloRGB' is shared by Lumivex_LXSoloRGB and Lumivex_LXgpuSoloRGB: "
                              "name the deliverable"});

    // Plug-in settings.
    cases.push_back({.what = "the radio member that is on turned off",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", "--set", "r1=false", "--output",
                              "{dir}/o_%04d.png"},
                     .status = 1,
                     .error = "--set r1=false: 'r1' is the member that is on in its radio group; turn another member "
                              "on instead"});
    cases.push_back({.what = "a key the plug-in writes itself given as a setting",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", "--set", "seenFrame=1",
                              "--output", "{dir}/o_%04d.png"},
                     .status = 1,
                     .error = "--set seenFrame=1: no control of the page edits 'seenFrame' and the plug-in writes it "
                              "itself, never reading it: it is no setting; lxhost page lxtest_copy --params lists "
                              "the settings"});

    runCases(cases);
}
