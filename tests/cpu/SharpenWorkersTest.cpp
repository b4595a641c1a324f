// The sharpen through the lxhost command line with different worker counts: the frame is
// always cut into the same eight tiles, so the output does not depend on the workers.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct HostRun {
    int exitCode = -1;
    std::vector<unsigned char> frames; // raw 8-bit BGRA
};

HostRun renderWithHost(const std::string& arguments)
{
    const std::string command = std::string("'") + LX_HOST_BINARY + "' render '" + LX_SHARPEN_PLUGIN + "' " +
                                arguments + " --output - 2>/dev/null";
    HostRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    unsigned char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.frames.insert(run.frames.end(), buffer, buffer + n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(CpuSharpenWorkers, EveryWorkerCountGivesTheSameFrames)
{
    if (!std::filesystem::exists(LX_HOST_BINARY))
        GTEST_SKIP() << "lxhost is not part of this build";
    // Bars are interlaced with motion between the fields; both source types and both
    // qualities are rendered.
    const std::string clip = "--input bars --size 61x37 --frames 1-2";
    const HostRun unchanged = renderWithHost(clip + " --threads 1 --set Page1W_ToggleHQ=false --set strengthA=true "
                                                    "--set trimBright=0");
    ASSERT_EQ(unchanged.exitCode, 0);
    for (const std::string settings : {" --set Page1W_ToggleHQ=false --set strengthG=true",
                                       " --set ProcessAll=true --set strengthE=true",
                                       " --set ProcessAll=true --set strengthB=true --set trimBright=-5"}) {
        const HostRun one = renderWithHost(clip + " --threads 1" + settings);
        ASSERT_EQ(one.exitCode, 0) << settings;
        ASSERT_EQ(one.frames.size(), 2u * 61 * 37 * 4);
        EXPECT_NE(one.frames, unchanged.frames) << settings;
        for (int threads : {2, 3, 8}) {
            const HostRun many = renderWithHost(clip + " --threads " + std::to_string(threads) + settings);
            ASSERT_EQ(many.exitCode, 0) << settings << threads;
            EXPECT_EQ(many.frames, one.frames) << settings << " with " << threads << " workers";
        }
    }
}
