/*
 * Registers timed renders of a plug-in over the colour bars. The library calls renderBars only
 * when the benchmarks run, after registration has returned, so the lambda keeps its own copies of
 * path and texts.
 */
#include "BarsBenchmark.h"

#include <benchmark/benchmark.h>

#include "BenchClips.h"
#include "BenchSession.h"

namespace lxbench {

namespace {
constexpr int kClipLength = 100;

void renderBars(benchmark::State& state, const std::string& path, const std::vector<std::string>& assignments)
{
    {
        BenchSession host(path, barsClip(kHdWidth, kHdHeight, kClipLength));
        // The page is built before the texts are applied, so that they change its defaults.
        host.buildPage();
        for (const std::string& assignment : assignments)
            host.apply(assignment);
        int frame = 0;
        for (auto _ : state) {
            // Frames count from 1: 0 gives 1, 99 gives 100, and 100 wraps to 1.
            frame = frame % kClipLength + 1;
            benchmark::DoNotOptimize(host->render(frame).bytes());
        }
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

void registerBarsBenchmark(const char* name, const std::string& pluginPath, const char* assignment)
{
    // A null text becomes an empty list; passing a vector picks the other overload.
    registerBarsBenchmark(name, pluginPath,
                          assignment ? std::vector<std::string>{assignment} : std::vector<std::string>{});
}

void registerBarsBenchmark(const char* name, const std::string& pluginPath, std::vector<std::string> assignments)
{
    benchmark::RegisterBenchmark(
        name, [pluginPath, assignments](benchmark::State& state) { renderBars(state, pluginPath, assignments); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace lxbench
