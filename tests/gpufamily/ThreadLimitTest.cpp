// A GPU render under a low limit on the user's threads (RLIMIT_NPROC, `ulimit -u`). The
// software rasteriser starts its threads with the display and waits for every one it asked
// for, so one the system refuses would leave the first draw waiting for ever. Every limit
// is to end within a bounded time, in the frames or in one error line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LxhostRunner.h"
#include "TemporaryFolder.h"

namespace {
using lxtest::LxhostRun;
using lxtest::LxhostRunner;

// Long enough for a render on a busy machine by a wide margin; a run still going then
// hangs.
constexpr const char* kHangSeconds = "60";
constexpr int kTimedOut = 124; // timeout's exit status when it ended the run

std::vector<std::string> renderArguments(int workers)
{
    return {"render",    std::string(LX_PLUGIN_FOLDER) + "/Lumivex_LXgpuMonochrome.so",
            "--size",    "64x36",
            "--frames",  "1-2",
            "--threads", std::to_string(workers),
            "--output",  "-"};
}

TEST(GpuThreadLimit, EveryLimitEndsInTheFramesOrOneErrorLine)
{
    // Root is not held to the limit: lxhost runs as a user of its own, whose thread count
    // no other process shares, under `timeout` (run as root, so it takes none of them).
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run lxhost as another user under a thread limit";
    for (const char* tool : {"/usr/bin/timeout", "/usr/bin/prlimit", "/usr/bin/setpriv"})
        if (!std::filesystem::exists(tool))
            GTEST_SKIP() << tool << " is not installed";
    const std::string user = std::to_string(63000 + ::getpid() % 1000);

    // The user's own shader cache, as a user running lxhost has one.
    lxtest::TemporaryFolder cache("lumivex-gpu-threads");
    ASSERT_FALSE(cache.path().empty());
    ASSERT_EQ(::chown(cache.path().c_str(), std::stoul(user), std::stoul(user)), 0);

    const LxhostRunner unlimited;
    const LxhostRunner limited = LxhostRunner("/usr/bin/timeout")
                                     .withEnvironment("XDG_CACHE_HOME", cache.path())
                                     // The leak check at exit needs a thread of its own.
                                     .withEnvironment("ASAN_OPTIONS", "detect_leaks=0");

    // lxhost itself runs the main thread, the one that watches for interrupts and its
    // workers; the rasteriser gets what is left, none at all at the smallest limits.
    const struct {
        int limit;
        int workers;
        const char* error; // the start of the one error line, or null: the frames
    } cases[] = {
        {1, 1, "error: could not start the thread that removes temporary files on an interrupt: "},
        {2, 1, "error: could not start 1 of 1 worker threads: "},
        {6, 8, "error: could not start 4 of 8 worker threads: "},
        {3, 1, nullptr}, // exactly lxhost's own threads
        {4, 1, nullptr},
        {6, 1, nullptr},
        {10, 1, nullptr}, // hung before: 6 of the rasteriser's 8 threads started
        {12, 1, nullptr},
        {10, 4, nullptr},
        {64, 1, nullptr}, // room for everything
    };
    // The frames do not depend on the number of threads that draw them.
    const LxhostRun reference = unlimited.run(renderArguments(1));
    ASSERT_EQ(reference.status, 0) << reference.err;
    ASSERT_EQ(reference.out.size(), 2u * 64 * 36 * 4);
    for (const auto& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit) + ", " + std::to_string(c.workers) + " workers");

        std::vector<std::string> arguments = {"--kill-after=5",
                                              kHangSeconds,
                                              "/usr/bin/prlimit",
                                              "--nproc=" + std::to_string(c.limit) + ":" + std::to_string(c.limit),
                                              "/usr/bin/setpriv",
                                              "--reuid=" + user,
                                              "--regid=" + user,
                                              "--clear-groups",
                                              "--",
                                              unlimited.binary()};
        for (const std::string& a : renderArguments(c.workers))
            arguments.push_back(a);
        const LxhostRun r = limited.run(arguments);
        ASSERT_NE(r.status, kTimedOut) << "the render hung";
        if (!c.error) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(r.out == reference.out) << "the frames differ from those rendered without a limit";
        } else {
            EXPECT_EQ(r.status, 1);
            ASSERT_TRUE(r.oneErrorLine()) << r.err;
            EXPECT_EQ(r.errLines().back().rfind(c.error, 0), 0u) << r.err;
            EXPECT_TRUE(r.out.empty());
        }
    }
}
} // namespace
