/*
 * Gives a host test its own environment with two workers, a log that is captured for reading back,
 * and one render clock. Clips made by source() share that clock and log with the session, so what
 * a clip reports can be read through warnings() and infos(). A test makes a clip, passes it to
 * start(), and then works on the session.
 */
#pragma once
// A host with the test plug-ins at hand, its log kept for inspection.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lxhost/EffectSession.h"
#include "lxhost/GeneratedClip.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/PluginLibrary.h"

namespace lxhosttest {
using namespace lxhost;

inline std::string testPlugin(const std::string& name)
{
    return std::string(LXHOST_TEST_PLUGIN_DIR) + "/" + name + ".so";
}

class HostFixture : public ::testing::Test {
protected:
    HostFixture() : environment(2, makeLog()) {}

    static std::shared_ptr<HostLog> makeLog()
    {
        auto log = std::make_shared<HostLog>();
        log->setCapture(true, true);
        return log;
    }

    cPtr<HostSource> source(std::unique_ptr<FrameProvider> provider, ClipTiming timing = ClipTiming())
    {
        return cPtr<HostSource>(new HostSource(std::move(provider), timing, clock, environment.sharedLog()));
    }
    cPtr<HostSource> bars(int w = 16, int h = 12, int length = 10)
    {
        return source(std::make_unique<GeneratedClip>(GeneratedClip::Kind::Bars, w, h, length));
    }

    // Loads a test plug-in and starts a session on the clip.
    EffectSession& start(const std::string& plugin, cPtr<HostSource> main)
    {
        // The library must be loaded first, since the session is built from its identity.
        library = PluginLibrary::load(testPlugin(plugin));
        session = std::make_unique<EffectSession>(environment, library->identity(), main, clock);
        return *session;
    }

    void TearDown() override
    {
        // The session ends before the library that supplies its effect.
        session.reset();
        library.reset();
    }

    std::vector<std::string> warnings() { return environment.log().lines(LogChannel::Warning); }
    std::vector<std::string> infos() { return environment.log().lines(LogChannel::Info); }

    HostEnvironment environment;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    std::unique_ptr<PluginLibrary> library;
    std::unique_ptr<EffectSession> session;
};

} // namespace lxhosttest
