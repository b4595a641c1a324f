// How the CPU effects scale with the host's workers: whole 1920x1080 frames through the
// stand-in host in this process (pre-fill, copy of the input, the plug-in's render), the
// argument the worker count. Goal: the sharpen, the checkerboard and the face blur at
// least 4x as fast with 8 workers as with 1 (compare the /1 and /8 rows of one run; on a
// machine busy with other work the ratio says more than the times).
//
//   bench_thread_scaling --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchClips.h"
#include "BenchSession.h"

namespace {

// A session over a still of seeded noise on a ramp, its page built, then "KEY=VALUE"
// settings as lxhost's --set takes them.
void renderWithWorkers(benchmark::State& state, const char* plugin, const std::vector<std::string>& settings)
{
    static const lxhost::Picture still = lxbench::noisyRamp(lxbench::kHdWidth, lxbench::kHdHeight, 11, true);
    lxbench::BenchSession host(plugin, std::make_unique<lxbench::StillClip>(still), static_cast<int>(state.range(0)));
    host.buildPage();
    for (const std::string& setting : settings)
        host.apply(setting);
    host.renderEachIteration(state);
}

} // namespace

// The 3 x 3 sharpen on the whole frame, and field by field (two passes).
static void BM_Sharpen3x3(benchmark::State& s)
{
    renderWithWorkers(s, LX_SHARPEN_PLUGIN, {"ProcessAll=true", "strengthD=true", "Page1W_ToggleHQ=false"});
}
static void BM_Sharpen5x5Fields(benchmark::State& s)
{
    renderWithWorkers(s, LX_SHARPEN_PLUGIN, {"ProcessAll=false", "strengthD=true", "Page1W_ToggleHQ=true"});
}
static void BM_Checker4kMedium(benchmark::State& s) { renderWithWorkers(s, LX_CHECKER4K_PLUGIN, {"Medium=true"}); }
// The face blur with a new effect's settings, and the costliest page settings.
static void BM_BlurFace(benchmark::State& s) { renderWithWorkers(s, LX_BLURFACE_PLUGIN, {}); }
static void BM_BlurFaceLargest(benchmark::State& s)
{
    renderWithWorkers(s, LX_BLURFACE_PLUGIN,
                      {"Page1W_ToggleHQ=true", "blur3=true", "blur2=false", "maxSec=true", "noSec=false", "maskSize=30",
                       "maskAspect=0"});
}

#define LX_SCALING(name) BENCHMARK(name)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()
LX_SCALING(BM_Sharpen3x3);
LX_SCALING(BM_Sharpen5x5Fields);
LX_SCALING(BM_Checker4kMedium);
LX_SCALING(BM_BlurFace);
LX_SCALING(BM_BlurFaceLargest);

BENCHMARK_MAIN();
