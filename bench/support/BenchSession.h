#pragma once
// One plug-in loaded in a host of its own, with one effect session over a clip, as lxhost
// runs it (host share included, no file written). The host's log goes nowhere: a benchmark
// neither prints nor keeps its lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "lxhost/EffectSession.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostSource.h"
#include "lxhost/PluginLibrary.h"
#include "lxhost/RenderClock.h"

namespace lxbench {

class BenchSession {
public:
    // The host gets as many workers as lxhost gives it by default, or the count given. The
    // page is not built: see buildPage.
    BenchSession(const std::string& pluginPath, std::unique_ptr<lxhost::FrameProvider> clip);
    BenchSession(const std::string& pluginPath, std::unique_ptr<lxhost::FrameProvider> clip, int workers);
    ~BenchSession();
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    lxhost::EffectSession& session() { return *m_Session; }
    // The clip the session renders: its metadata, for one.
    lxhost::HostSource& source() { return *m_Source; }
    lxhost::EffectSession* operator->() { return m_Session.get(); }
    void buildPage() { m_Session->buildPage(); }
    // "KEY=VALUE" as lxhost's --set takes it.
    void apply(const std::string& assignment);

    // Frame `frame` once an iteration, one item each.
    void renderEachIteration(benchmark::State& state, int frame = 1);

private:
    lxhost::HostEnvironment m_Environment;
    std::shared_ptr<lxhost::RenderClock> m_Clock = std::make_shared<lxhost::RenderClock>();
    std::unique_ptr<lxhost::PluginLibrary> m_Library;
    torvane::cPtr<lxhost::HostSource> m_Source;
    std::unique_ptr<lxhost::EffectSession> m_Session;
};

} // namespace lxbench
