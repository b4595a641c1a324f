// A GPU render where no OpenGL driver can be had. The driver says why in warnings of its own
// ("libEGL warning: ..."); lxhost's error line names the call that failed instead, and
// standard error holds lxhost's lines only, unless the user asks the driver for its
// warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LxhostRunner.h"

namespace {
using lxtest::LxhostRun;
using lxtest::LxhostRunner;

std::vector<std::string> renderArguments()
{
    return {"-v",     "render",   std::string(LX_PLUGIN_FOLDER) + "/Lumivex_LXgpuScanlines.so",
            "--size", "16x9",     "--length",
            "1",      "--output", "-"};
}

bool lxhostLine(const std::string& line)
{
    for (const char* prefix : {"error: ", "warning: ", "note: ", "info: ", "event: "})
        if (line.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// The driver warns of both: a driver file it cannot open, a screen it cannot make.
const std::pair<const char*, const char*> kWithoutDriver[] = {{"LIBGL_DRIVERS_PATH", "/nonexistent"},
                                                              {"GALLIUM_DRIVER", "nosuch"}};

TEST(GpuWithoutDriver, StandardErrorHoldsLxhostsLinesOnly)
{
    for (const auto& [name, value] : kWithoutDriver) {
        SCOPED_TRACE(std::string(name) + "=" + value);
        // A driver that fails to start is unloaded again, and what it allocated meanwhile cannot
        // be told from a leak of ours in the sanitizer build: its leak check is left out.
        const LxhostRun r =
            LxhostRunner().withEnvironment(name, value).withSanitizerOptions("detect_leaks=0").run(renderArguments());
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty()) << "a frame was written";
        ASSERT_TRUE(r.oneErrorLine()) << r.err;
        EXPECT_EQ(r.errLines().back(), "error: plug-in Scanlines could not draw frame 1 with OpenGL: eglInitialize "
                                       "failed with EGL_NOT_INITIALIZED (0x3001)");
        for (const std::string& line : r.errLines())
            EXPECT_TRUE(lxhostLine(line)) << "a line not of lxhost's: " << line;
    }
}

TEST(GpuWithoutDriver, TheDriversWarningsShowWhenTheUserAsksForThem)
{
    const LxhostRun r = LxhostRunner()
                            .withEnvironment(kWithoutDriver[0].first, kWithoutDriver[0].second)
                            .withEnvironment("EGL_LOG_LEVEL", "warning")
                            .run(renderArguments());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("libEGL warning: "), std::string::npos) << r.err;
}
} // namespace
