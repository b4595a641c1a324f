// The whole render road through the stand-in host: lxhost loads the copy-through test
// plug-in and renders generated clips with its CPU form and its OpenGL form.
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
    std::vector<unsigned char> frames; // raw 8-bit BGRA, frames back to back
    std::string log;                   // standard error
};

// Runs lxhost render on the test plug-in with raw frames on standard output.
HostRun renderWithHost(const std::string& arguments)
{
    // One log file per run: tests of this file may run as parallel processes.
    static int runs = 0;
    const std::string logPath = std::string(LX_BINARY_ROOT) + "/tests/render/host_road_" +
                                std::to_string(::getpid()) + "_" + std::to_string(++runs) + ".log";
    const std::string command = std::string("'") + LX_HOST_BINARY + "' render '" + LX_COPY_PLUGIN + "' " + arguments +
                                " --output - 2>'" + logPath + "'";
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
    if (FILE* log = std::fopen(logPath.c_str(), "r")) {
        while ((n = std::fread(buffer, 1, sizeof buffer, log)) > 0)
            run.log.append(reinterpret_cast<char*>(buffer), n);
        std::fclose(log);
    }
    std::remove(logPath.c_str());
    return run;
}

class HostRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::string(LX_HOST_BINARY).empty() || !std::filesystem::exists(LX_HOST_BINARY))
            GTEST_SKIP() << "lxhost is not part of this build; the host road cannot be run";
    }
};

constexpr size_t kFrameBytes = 32 * 18 * 4;
} // namespace

TEST_F(HostRoadTest, OpenGLFormCopiesTheInputLikeTheCPUForm)
{
    const std::string clip = "--input bars --size 32x18 --frames 1-2";
    const HostRun cpu = renderWithHost(clip);
    ASSERT_EQ(cpu.exitCode, 0) << cpu.log;
    ASSERT_EQ(cpu.frames.size(), 2 * kFrameBytes);

    const HostRun gl = renderWithHost(clip + " --set useGL=true");
    ASSERT_EQ(gl.exitCode, 0) << gl.log;
    EXPECT_EQ(gl.frames, cpu.frames);
    EXPECT_EQ(gl.log.find("error"), std::string::npos) << gl.log;
    EXPECT_EQ(gl.log.find("GLError"), std::string::npos) << gl.log;

    const HostRun gl16 = renderWithHost(clip + " --set useGL=true --set 64BitColor=true");
    ASSERT_EQ(gl16.exitCode, 0) << gl16.log;
    EXPECT_EQ(gl16.frames, cpu.frames);
}

TEST_F(HostRoadTest, AFlatClipComesOutWithItsColourThroughOpenGL)
{
    const HostRun gl = renderWithHost("--input solid:10,20,30 --size 32x18 --frames 1-1 --set useGL=true");
    ASSERT_EQ(gl.exitCode, 0) << gl.log;
    ASSERT_EQ(gl.frames.size(), kFrameBytes);
    for (size_t i = 0; i < gl.frames.size(); i += 4) {
        ASSERT_EQ(gl.frames[i], 30) << "pixel " << i / 4;
        ASSERT_EQ(gl.frames[i + 1], 20) << "pixel " << i / 4;
        ASSERT_EQ(gl.frames[i + 2], 10) << "pixel " << i / 4;
        ASSERT_EQ(gl.frames[i + 3], 255) << "pixel " << i / 4;
    }
}
