#pragma once
// A stand-in host for one plug-in at a time, for the tests that render through the host
// library in-process: it loads the plug-in, gives it a picture of the test's making as its
// clip, builds its page when asked, takes stored values or lxhost's --set texts, renders,
// and captures the log for inspection.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PictureClip.h"
#include "PluginPictures.h"
#include "lxhost/EffectSession.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostLog.h"
#include "lxhost/HostSource.h"
#include "lxhost/ParameterAssignment.h"
#include "lxhost/PluginLibrary.h"
#include "lxhost/RenderClock.h"

namespace lxplugintest {
using namespace lxhost;
using lxtest::PictureClip;

// A number as a --set value, with all the digits a float holds.
inline std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

class PluginHostTest : public ::testing::Test {
protected:
    explicit PluginHostTest(int workers = 4) : environment(workers, makeLog()) {}

    static std::shared_ptr<HostLog> makeLog()
    {
        auto log = std::make_shared<HostLog>();
        log->setCapture(true, true);
        return log;
    }

    // The library of a deliverable in the build's plug-in folder.
    static std::string pluginPath(const std::string& deliverable)
    {
        return std::string(LX_PLUGIN_DIR) + "/" + deliverable + ".so";
    }

    // Loads the plug-in (which writes its start lines) and starts a session on a clip of the
    // picture, with no page yet. The plug-in is a deliverable name, or the path of its
    // library when it holds a '/'.
    EffectSession& start(const std::string& plugin, Picture input)
    {
        library = PluginLibrary::load(plugin.find('/') == std::string::npos ? pluginPath(plugin) : plugin);
        cPtr<HostSource> main(new HostSource(std::make_unique<PictureClip>(std::move(input)), ClipTiming(), clock,
                                             environment.sharedLog()));
        session = std::make_unique<EffectSession>(environment, library->identity(), main, clock);
        return *session;
    }

    // Starts the plug-in on the picture, builds its page when asked (so that every key
    // holds its page default), then applies the texts.
    EffectSession& start(const std::string& plugin, Picture input, bool withPage,
                         const std::vector<std::string>& assignments)
    {
        EffectSession& s = start(plugin, std::move(input));
        if (withPage)
            s.buildPage();
        set(assignments);
        return s;
    }

    EffectSession& startWithPage(const std::string& plugin, Picture input,
                                 const std::vector<std::string>& assignments = {})
    {
        return start(plugin, std::move(input), true, assignments);
    }

    void TearDown() override
    {
        session.reset();
        library.reset();
    }

    // Applies "KEY=VALUE" texts as lxhost's --set does.
    void set(const std::vector<std::string>& assignments)
    {
        for (const std::string& text : assignments)
            session->apply(ParameterAssignment::parse(text));
    }

    // A stored value, set the way a host holding a project would (no radio logic).
    void setBool(const wchar_t* key, bool value) { session->parameters().setBool(key, value); }
    void setFloat(const wchar_t* key, float value) { session->parameters().setFloat(key, value); }

    Picture render(int frame = 1) { return session->render(frame); }
    std::vector<uint8_t> renderBytes(int frame = 1) { return bytesOf(session->render(frame)); }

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

// The host of the GPU plug-ins' tests, on two workers (the CPU plug-ins' tests take the
// default four or choose their own).
class GpuPluginTest : public PluginHostTest {
protected:
    GpuPluginTest() : PluginHostTest(2) {}
};

} // namespace lxplugintest
