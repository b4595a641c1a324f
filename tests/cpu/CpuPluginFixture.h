#pragma once
// A stand-in host with one of the CPU plug-ins loaded, rendering a picture the test made:
// the plug-in is driven the way a host drives it (page build, parameters, render calls),
// and the finished output picture is read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PictureClip.h"
#include "lxhost/EffectSession.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostSource.h"
#include "lxhost/PluginLibrary.h"

namespace lxcputest {
using namespace lxhost;
using lxtest::PictureClip;

// An 8-bit BGRA picture of seeded random samples (alpha too).
inline Picture randomPicture(int width, int height, unsigned seed)
{
    Picture p(width, height, false);
    std::mt19937 random(seed);
    for (size_t i = 0; i < p.byteCount(); ++i)
        p.bytes()[i] = static_cast<uint8_t>(random() & 0xFF);
    return p;
}

inline Picture solidPicture(int width, int height, uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    Picture p(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = p.row8(y) + x * 4;
            px[0] = b;
            px[1] = g;
            px[2] = r;
            px[3] = a;
        }
    return p;
}

inline std::vector<uint8_t> bytesOf(const Picture& p) { return std::vector<uint8_t>(p.bytes(), p.bytes() + p.byteCount()); }

class CpuPluginTest : public ::testing::Test {
protected:
    explicit CpuPluginTest(int workers = 4) : environment(workers, makeLog()) {}

    static std::shared_ptr<HostLog> makeLog()
    {
        auto log = std::make_shared<HostLog>();
        log->setCapture(true, true);
        return log;
    }

    // Loads the plug-in and starts a session on a clip of the picture (no page yet).
    EffectSession& start(const std::string& pluginPath, Picture input)
    {
        library = PluginLibrary::load(pluginPath);
        cPtr<HostSource> clip(new HostSource(std::make_unique<PictureClip>(std::move(input)), ClipTiming(), clock,
                                             environment.sharedLog()));
        session = std::make_unique<EffectSession>(environment, library->identity(), clip, clock);
        return *session;
    }

    void TearDown() override
    {
        session.reset();
        library.reset();
    }

    // A stored value, set the way a host holding a project would (no radio logic).
    void setBool(const wchar_t* key, bool value) { session->parameters().setBool(key, value); }
    void setFloat(const wchar_t* key, float value) { session->parameters().setFloat(key, value); }

    std::vector<uint8_t> renderBytes(int frame = 1) { return bytesOf(session->render(frame)); }

    std::vector<std::string> infoLines() { return environment.log().lines(LogChannel::Info); }
    std::vector<std::string> warningLines() { return environment.log().lines(LogChannel::Warning); }
    std::vector<std::string> errorLines() { return environment.log().lines(LogChannel::Error); }

    HostEnvironment environment;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    std::unique_ptr<PluginLibrary> library;
    std::unique_ptr<EffectSession> session;
};

} // namespace lxcputest
