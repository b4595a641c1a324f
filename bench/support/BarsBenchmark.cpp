#include "BarsBenchmark.h"

#include <benchmark/benchmark.h>

#include "BenchClips.h"
#include "BenchSession.h"

namespace lxbench {

namespace {
constexpr int kClipLength = 100;

void renderBars(benchmark::State& state, const std::string& path, const char* assignment)
{
    {
        BenchSession host(path, barsClip(kHdWidth, kHdHeight, kClipLength));
        host.buildPage();
        if (assignment)
            host.apply(assignment);
        int frame = 0;
        for (auto _ : state) {
            frame = frame % kClipLength + 1;
            benchmark::DoNotOptimize(host->render(frame).bytes());
        }
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

void registerBarsBenchmark(const char* name, const std::string& pluginPath, const char* assignment)
{
    benchmark::RegisterBenchmark(name, [pluginPath, assignment](benchmark::State& state) {
        renderBars(state, pluginPath, assignment);
    })->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace lxbench
