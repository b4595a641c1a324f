#pragma once
// A host for one GPU plug-in at a time: loads it from the build's plug-in folder, gives it
// a picture of the test's making as its clip, builds its page when asked, applies --set
// style values and renders. Its log is captured for inspection.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PictureClip.h"
#include "lxhost/EffectSession.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostLog.h"
#include "lxhost/HostSource.h"
#include "lxhost/ParameterAssignment.h"
#include "lxhost/PluginLibrary.h"
#include "lxhost/RenderClock.h"

namespace gputest {
using namespace lxhost;
using lxtest::PictureClip;

// One 8-bit pixel in straight alpha.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

// An 8-bit picture of one colour.
inline Picture flatPicture(int width, int height, Rgba colour)
{
    Picture picture(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = picture.row8(y) + 4 * x;
            p[0] = static_cast<uint8_t>(colour.b);
            p[1] = static_cast<uint8_t>(colour.g);
            p[2] = static_cast<uint8_t>(colour.r);
            p[3] = static_cast<uint8_t>(colour.a);
        }
    return picture;
}

inline void setPixel(Picture& picture, int x, int y, Rgba colour)
{
    uint8_t* p = picture.row8(y) + 4 * x;
    p[0] = static_cast<uint8_t>(colour.b);
    p[1] = static_cast<uint8_t>(colour.g);
    p[2] = static_cast<uint8_t>(colour.r);
    p[3] = static_cast<uint8_t>(colour.a);
}

// A pixel of a rendered picture at 8 bits, whatever depth it was rendered at.
inline Rgba pixelOf(const Picture& picture, int x, int y)
{
    uint16_t s[4];
    picture.pixel16(x, y, s);
    return Rgba{Picture::to8(s[2]), Picture::to8(s[1]), Picture::to8(s[0]), Picture::to8(s[3])};
}

// A wide text of plain ASCII as a narrow one, for messages and comparisons.
inline std::string narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// A number as a --set value, with all the digits a float holds.
inline std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// A 0..1 value as the nearest 8-bit level.
inline int level(double value)
{
    if (value <= 0.0)
        return 0;
    if (value >= 1.0)
        return 255;
    return static_cast<int>(value * 255.0 + 0.5);
}

// Every pixel within one level of the expected colour, with a message naming the place.
#define EXPECT_PIXEL_NEAR(picture, x, y, expected)                                                            \
    do {                                                                                                      \
        const ::gputest::Rgba got_ = ::gputest::pixelOf((picture), (x), (y));                                \
        const ::gputest::Rgba want_ = (expected);                                                            \
        EXPECT_NEAR(got_.r, want_.r, 1) << "red at " << (x) << "," << (y);                                    \
        EXPECT_NEAR(got_.g, want_.g, 1) << "green at " << (x) << "," << (y);                                  \
        EXPECT_NEAR(got_.b, want_.b, 1) << "blue at " << (x) << "," << (y);                                   \
        EXPECT_NEAR(got_.a, want_.a, 1) << "alpha at " << (x) << "," << (y);                                  \
    } while (0)

class GpuPluginTest : public ::testing::Test {
protected:
    GpuPluginTest() : environment(2, makeLog()) {}

    static std::shared_ptr<HostLog> makeLog()
    {
        auto log = std::make_shared<HostLog>();
        log->setCapture(true, true);
        return log;
    }

    static std::string pluginPath(const std::string& deliverable)
    {
        return std::string(LX_PLUGIN_DIR) + "/" + deliverable + ".so";
    }

    // Loads the plug-in (which writes its start lines) and starts a session on the picture.
    EffectSession& start(const std::string& deliverable, Picture input)
    {
        library = PluginLibrary::load(pluginPath(deliverable));
        cPtr<HostSource> main(new HostSource(std::make_unique<PictureClip>(std::move(input)), ClipTiming(), clock,
                                             environment.sharedLog()));
        session = std::make_unique<EffectSession>(environment, library->identity(), main, clock);
        return *session;
    }

    // Applies "KEY=VALUE" texts as lxhost's --set does.
    void set(const std::vector<std::string>& assignments)
    {
        for (const std::string& text : assignments)
            session->apply(ParameterAssignment::parse(text));
    }

    // Starts the plug-in on the picture, builds its page when asked (so that every key
    // holds its page default), then applies the texts.
    EffectSession& start(const std::string& deliverable, Picture input, bool withPage,
                         const std::vector<std::string>& assignments)
    {
        EffectSession& s = start(deliverable, std::move(input));
        if (withPage)
            s.buildPage();
        set(assignments);
        return s;
    }

    // Renders frame 1 and keeps a copy of the picture.
    Picture render(int frame = 1) { return session->render(frame); }

    void TearDown() override
    {
        session.reset();
        library.reset();
    }

    std::vector<std::string> lines(LogChannel channel) { return environment.log().lines(channel); }
    // Every line the plug-in wrote, on any channel.
    std::vector<std::string> allLines()
    {
        std::vector<std::string> texts;
        for (const HostLog::Line& line : environment.log().lines())
            texts.push_back(line.text);
        return texts;
    }

    HostEnvironment environment;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    std::unique_ptr<PluginLibrary> library;
    std::unique_ptr<EffectSession> session;
};

} // namespace gputest
