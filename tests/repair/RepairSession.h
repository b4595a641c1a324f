#pragma once
// A host for the repair plug-ins' tests: the stand-in host's environment and one effect
// session over a clip painted by the test, its log kept for inspection.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KeyAssignment.h"
#include "lxhost/EffectSession.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/ParameterAssignment.h"
#include "lxhost/PluginLibrary.h"

namespace repairtest {
using namespace lxhost;

struct Bgra {
    uint8_t b = 0, g = 0, r = 0, a = 255;
    bool operator==(const Bgra& o) const { return b == o.b && g == o.g && r == o.r && a == o.a; }
};

// An 8-bit picture of frame n as a painter gives it.
inline Picture paintedPicture(int width, int height, const std::function<Bgra(int x, int y, int frame)>& painter, int n)
{
    Picture p(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Bgra c = painter(x, y, n);
            uint8_t* px = p.row8(y) + 4 * x;
            px[0] = c.b;
            px[1] = c.g;
            px[2] = c.r;
            px[3] = c.a;
        }
    return p;
}

// An 8-bit clip whose pixels a function gives; every frame alike unless the function
// looks at the frame number.
class PaintedClip : public FrameProvider {
public:
    using Painter = std::function<Bgra(int x, int y, int frame)>;
    PaintedClip(int width, int height, int length, Painter painter)
        : m_Width(width), m_Height(height), m_Length(length), m_Painter(std::move(painter))
    {}
    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int length() const override { return m_Length; }
    std::wstring name() const override { return L"painted"; }
    bool progressive() const override { return true; }
    Picture frame(int n) override { return paintedPicture(m_Width, m_Height, m_Painter, n); }

private:
    int m_Width;
    int m_Height;
    int m_Length;
    Painter m_Painter;
};

// The same with 16-bit samples.
class PaintedClip16 : public FrameProvider {
public:
    using Painter = std::function<void(int x, int y, uint16_t bgra[4])>;
    PaintedClip16(int width, int height, Painter painter)
        : m_Width(width), m_Height(height), m_Painter(std::move(painter))
    {}
    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int length() const override { return 3; }
    std::wstring name() const override { return L"painted16"; }
    bool progressive() const override { return true; }
    Picture frame(int) override
    {
        Picture p(m_Width, m_Height, true);
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                m_Painter(x, y, p.row16(y) + 4 * x);
        return p;
    }

private:
    int m_Width;
    int m_Height;
    Painter m_Painter;
};

// A pixel of a finished picture as 8-bit samples.
inline Bgra pixelOf(const Picture& picture, int x, int y)
{
    uint16_t s[4];
    picture.pixel16(x, y, s);
    return Bgra{Picture::to8(s[0]), Picture::to8(s[1]), Picture::to8(s[2]), Picture::to8(s[3])};
}

// One host and one loaded copy of each plug-in for the whole test program. A plug-in
// that has drawn with the 2-D layer stays mapped after it is unloaded (the layer's
// per-thread drawing state lives until the thread ends), and such a copy would keep the
// host service of the run that loaded it first; so each plug-in is loaded once.
struct SharedHost {
    std::shared_ptr<HostLog> log = makeLog();
    HostEnvironment environment{2, log};
    std::map<std::string, std::unique_ptr<PluginLibrary>> libraries;

    static std::shared_ptr<HostLog> makeLog()
    {
        auto made = std::make_shared<HostLog>();
        made->setCapture(true, true);
        return made;
    }
    static SharedHost& instance()
    {
        static SharedHost host;
        return host;
    }
    PluginLibrary& library(const std::string& path)
    {
        auto found = libraries.find(path);
        if (found != libraries.end())
            return *found->second;
        libraries[path] = PluginLibrary::load(path);
        return *libraries[path];
    }
};

class RepairSession : public ::testing::Test {
protected:
    void SetUp() override { environment.log().clearLines(); }

    cPtr<HostSource> clip(int width, int height, PaintedClip::Painter painter, int length = 3)
    {
        return cPtr<HostSource>(new HostSource(std::make_unique<PaintedClip>(width, height, length, std::move(painter)),
                                               ClipTiming(), clock, environment.sharedLog()));
    }

    cPtr<HostSource> clip16(int width, int height, PaintedClip16::Painter painter)
    {
        return cPtr<HostSource>(new HostSource(std::make_unique<PaintedClip16>(width, height, std::move(painter)),
                                               ClipTiming(), clock, environment.sharedLog()));
    }

    // Starts a session of the plug-in on the clip; the page is built unless asked not to.
    EffectSession& start(const char* pluginPath, cPtr<HostSource> main, bool withPage = true)
    {
        library = &SharedHost::instance().library(pluginPath);
        session = std::make_unique<EffectSession>(environment, library->identity(), main, clock);
        if (withPage)
            session->buildPage();
        return *session;
    }

    void set(const std::string& text) { session->apply(ParameterAssignment::parse(text)); }
    void set(const std::wstring& key, const std::string& value) { set(lxtest::assign(key, value)); }

    void TearDown() override
    {
        session.reset();
        environment.keyboard().releaseAll();
    }

    std::vector<std::string> warningsAndErrors()
    {
        std::vector<std::string> all = environment.log().lines(LogChannel::Warning);
        for (const std::string& e : environment.log().lines(LogChannel::Error))
            all.push_back(e);
        return all;
    }

    HostEnvironment& environment = SharedHost::instance().environment;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    PluginLibrary* library = nullptr;
    std::unique_ptr<EffectSession> session;
};

} // namespace repairtest
