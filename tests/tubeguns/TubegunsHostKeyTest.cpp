// The reset road through the lxhost command line: a reset button pressed with --set acts
// only while --key Control holds the Control key for the run.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
struct HostRun {
    int exitCode = -1;
    std::vector<unsigned char> frames; // raw 8-bit BGRA
};

HostRun renderWithHost(const std::string& arguments)
{
    const std::string command = std::string("'") + LX_HOST_BINARY + "' render '" + LX_PLUGIN_DIR +
                                "/Lumivex_LXgpuTubeguns.so' --input ramp --size 16x8 --frames 1-1 " + arguments +
                                " --output - 2>/dev/null";
    HostRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    unsigned char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.frames.insert(run.frames.end(), buffer, buffer + n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class TubegunsHostKey : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::string(LX_HOST_BINARY).empty() || !std::filesystem::exists(LX_HOST_BINARY))
            GTEST_SKIP() << "lxhost is not part of this build";
    }
};
} // namespace

TEST_F(TubegunsHostKey, ResetAllActsOnlyWithControlHeld)
{
    // Red and blue at rest: the ramp comes through unchanged.
    const std::string rest = "--set red.y=0 --set blue.y=0";
    const HostRun atRest = renderWithHost(rest);
    ASSERT_EQ(atRest.exitCode, 0);
    ASSERT_EQ(atRest.frames.size(), 16u * 8u * 4u);

    // Red moved five pixels right, then "resetAll" pressed.
    const std::string moved = rest + " --set red.x=-20 --set resetAll=true";
    const HostRun withoutControl = renderWithHost(moved);
    ASSERT_EQ(withoutControl.exitCode, 0);
    EXPECT_NE(withoutControl.frames, atRest.frames);

    const HostRun withControl = renderWithHost(moved + " --key Control");
    ASSERT_EQ(withControl.exitCode, 0);
    EXPECT_EQ(withControl.frames, atRest.frames);
}
