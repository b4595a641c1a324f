// The whole render road through the stand-in host: lxhost loads the copy-through test
// plug-in and renders generated clips with its CPU form and its OpenGL form.
#include <gtest/gtest.h>

#include <string>

#include "LxhostRunner.h"

namespace {
using lxtest::LxhostFrames;

// Runs lxhost render on the test plug-in with raw frames on standard output.
LxhostFrames renderWithHost(const std::string& arguments)
{
    return lxtest::LxhostRunner().renderFrames(LX_COPY_PLUGIN, arguments);
}

constexpr size_t kFrameBytes = 32 * 18 * 4;
} // namespace

TEST(HostRoadTest, OpenGLFormCopiesTheInputLikeTheCPUForm)
{
    const std::string clip = "--input bars --size 32x18 --frames 1-2";
    const LxhostFrames cpu = renderWithHost(clip);
    ASSERT_EQ(cpu.status, 0) << cpu.log;
    ASSERT_EQ(cpu.frames.size(), 2 * kFrameBytes);

    const LxhostFrames gl = renderWithHost(clip + " --set useGL=true");
    ASSERT_EQ(gl.status, 0) << gl.log;
    EXPECT_EQ(gl.frames, cpu.frames);
    EXPECT_EQ(gl.log.find("error"), std::string::npos) << gl.log;
    EXPECT_EQ(gl.log.find("GLError"), std::string::npos) << gl.log;

    const LxhostFrames gl16 = renderWithHost(clip + " --set useGL=true --set 64BitColor=true");
    ASSERT_EQ(gl16.status, 0) << gl16.log;
    EXPECT_EQ(gl16.frames, cpu.frames);
}

TEST(HostRoadTest, AFlatClipComesOutWithItsColourThroughOpenGL)
{
    const LxhostFrames gl = renderWithHost("--input solid:10,20,30 --size 32x18 --frames 1-1 --set useGL=true");
    ASSERT_EQ(gl.status, 0) << gl.log;
    ASSERT_EQ(gl.frames.size(), kFrameBytes);
    for (size_t i = 0; i < gl.frames.size(); i += 4) {
        ASSERT_EQ(gl.frames[i], 30) << "pixel " << i / 4;
        ASSERT_EQ(gl.frames[i + 1], 20) << "pixel " << i / 4;
        ASSERT_EQ(gl.frames[i + 2], 10) << "pixel " << i / 4;
        ASSERT_EQ(gl.frames[i + 3], 255) << "pixel " << i / 4;
    }
}
