/*
 * Sets up a host environment, a plug-in library, a source over the clip and an effect session,
 * then drives that session for the benchmarks. Source and session share one clock and one
 * environment, and the session is built last because it needs the library's identity and the
 * source.
 */
#include "BenchSession.h"

#include "lxhost/ParameterAssignment.h"

namespace lxbench {

BenchSession::BenchSession(const std::string& pluginPath, std::unique_ptr<lxhost::FrameProvider> clip)
    : BenchSession(pluginPath, std::move(clip), lxhost::HostEnvironment::defaultWorkerCount())
{}

BenchSession::BenchSession(const std::string& pluginPath, std::unique_ptr<lxhost::FrameProvider> clip, int workers)
    : m_Environment(workers, std::make_shared<lxhost::HostLog>(nullptr))
{
    m_Library = lxhost::PluginLibrary::load(pluginPath);
    // The source takes over the clip; the caller's pointer is empty afterwards.
    m_Source = lxhost::cPtr<lxhost::HostSource>(
        new lxhost::HostSource(std::move(clip), lxhost::ClipTiming(), m_Clock, m_Environment.sharedLog()));
    m_Session = std::make_unique<lxhost::EffectSession>(m_Environment, m_Library->identity(), m_Source, m_Clock);
}

// The session goes before the library whose classes it holds.
BenchSession::~BenchSession()
{
    m_Session.reset();
    m_Library.reset();
}

void BenchSession::apply(const std::string& assignment)
{
    m_Session->apply(lxhost::ParameterAssignment::parse(assignment));
}

void BenchSession::renderEachIteration(benchmark::State& state, int frame)
{
    // Rendering the same frame number each time keeps the work comparable between iterations.
    for (auto _ : state)
        benchmark::DoNotOptimize(m_Session->render(frame).bytes());
    state.SetItemsProcessed(state.iterations());
}

} // namespace lxbench
