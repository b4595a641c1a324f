// Command lines a hostile or careless user gives lxhost, each with what it must answer: the
// exit status, the one error line (or none), and the files left in the folder afterwards.
// Every case runs the real lxhost as a child, under a time limit, so that a hang is a failed
// case rather than a stuck suite; resource limits are set on the child alone (prlimit).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <tuple>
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
    // Runs the child as a user of its own, whose thread count no other process shares (a
    // limit on the user's threads does not hold root); skipped unless the test runs as root.
    bool asOtherUser = false;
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
        if (c.asOtherUser && (::geteuid() != 0 || !executable("/usr/bin/setpriv"))) {
            std::printf("[ SKIPPED  ] %s: running as another user needs root and setpriv\n", c.what.c_str());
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
        if (c.asOtherUser) {
            const std::string user = std::to_string(64000 + ::getpid() % 1000);
            command.insert(command.end(),
                           {"/usr/bin/setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups", "--"});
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
    {
        // Without an OpenGL driver (no vendor library, no driver file, a driver that is not
        // there, too little address space to map one) every OpenGL effect ends on its first
        // frame in one line naming the call that failed, and writes nothing. Each effect
        // meets one of the four.
        const std::vector<std::string> effects = {
            "LXgpuTubeguns",   "LXgpuMatrixRGB", "LXgpuMosaic",    "LXgpuMonochrome",    "LXgpuPencil",   "gpuBloom",
            "LXgpuScanlines",  "LXgpuSoloRGB",   "LXgpuFilmgrain", "LXgpuSharpen",       "LXInterlace3D", "LXgpuDilate",
            "LXGlassBevel",    "LXGradFilter",   "LXQuadSplit",    "LXMultiply",         "LXRoundCorner", "LXStretch",
            "LXDoubleStretch", "LXGrid2D",       "LXProjector",    "LXDeinterlaceDalmor"};
        const struct {
            const char* what;
            std::vector<std::pair<std::string, std::string>> environment;
            std::vector<std::string> limits;
            const char* error;
        } withoutDriver[] = {
            {"no vendor library",
             {{"__EGL_VENDOR_LIBRARY_FILENAMES", "{dir}/none.json"}},
             {},
             "with OpenGL: eglGetPlatformDisplayEXT failed with EGL_BAD_PARAMETER (0x300C)"},
            {"no driver file",
             {{"LIBGL_DRIVERS_PATH", "{dir}/none"}},
             {},
             "with OpenGL: eglInitialize failed with EGL_NOT_INITIALIZED (0x3001)"},
            {"an unknown driver",
             {{"GALLIUM_DRIVER", "nosuch"}},
             {},
             "with OpenGL: eglInitialize failed with EGL_NOT_INITIALIZED (0x3001)"},
            // Which of the first EGL calls runs out of address space depends on the libraries.
            {"too little address space for the driver", {}, {"--as=200000000"}, "with OpenGL: egl"},
        };
        for (size_t i = 0; i < effects.size(); ++i) {
            const auto& recipe = withoutDriver[i % std::size(withoutDriver)];
            cases.push_back({.what = effects[i] + " with " + recipe.what,
                             .args = {"render", "Lumivex_" + effects[i], "--size", "64x36", "--length", "2",
                                      "--threads", "1", "--output", "{dir}/o_%04d.png"},
                             .limits = recipe.limits,
                             .environment = recipe.environment,
                             .status = 1,
                             .error = "could not draw frame 1 " + std::string(recipe.error)});
        }
    }
    // The rasteriser's threads fit in what an address-space limit leaves beside the driver,
    // down to none (drawing on the render thread): 700000 KiB hung before, waiting for
    // threads whose stacks the limit refused.
    for (const char* addressSpace : {"--as=716800000", "--as=460000000"})
        cases.push_back({.what = std::string("a GPU render under ") + addressSpace,
                         .args = {"render", "Scanlines", "--size", "64x36", "--length", "1", "--threads", "1",
                                  "--output", "{dir}/o_%04d.png"},
                         .limits = {addressSpace},
                         .files = {"o_0001.png"}});
    // The text library starts threads to look fonts up and ends the process when one is
    // refused: under a thread limit that leaves no room for them, one error line instead.
    for (const auto& [effect, threads, limit] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Timecode", "8", "--nproc=11:11"}, {"Counter", "1", "--nproc=4:4"}, {"TimecodeLite", "1", "--nproc=3:3"}})
        cases.push_back({.what = effect + " with " + threads + " workers under " + limit,
                         .args = {"render", effect, "--size", "64x36", "--length", "2", "--threads", threads},
                         .limits = {limit},
                         .asOtherUser = true,
                         .status = 1,
                         .error = "plug-in " + effect +
                                  " failed in renderFrame of frame 1: the font library could not start its threads "
                                  "to look up the text's fonts: " +
                                  std::strerror(EAGAIN)});
    // With room for them (the main thread, the interrupt watch, one worker and the two
    // look-up threads), the text is drawn.
    cases.push_back({.what = "Timecode with 1 worker under --nproc=5:5",
                     .args = {"render", "Timecode", "--size", "64x36", "--length", "2", "--threads", "1"},
                     .limits = {"--nproc=5:5"},
                     .asOtherUser = true});

    // Files in and out.

    // Options and their values.
    cases.push_back({.what = "a plug-in that is not there",
                     .args = {"render", "NoSuchEffect", "--output", "{dir}/o_%04d.png"},
                     .status = 1,
                     .error = "unknown plug-in 'NoSuchEffect'"});

    // Plug-in settings.

    runCases(cases);
}
