// How the CPU effects scale with the host's workers: whole 1920x1080 frames through the
// stand-in host in this process (pre-fill, copy of the input, the plug-in's render), the
// argument the worker count. Goal: the sharpen, the checkerboard and the face blur at
// least 4x as fast with 8 workers as with 1 (compare the /1 and /8 rows of one run; on a
// machine busy with other work the ratio says more than the times).
//
//   bench_thread_scaling --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchClips.h"
#include "BenchSession.h"
#include "lxhost/HostEnvironment.h"

namespace {

// A session over a still of seeded noise on a ramp, its page built, then "KEY=VALUE"
// settings as lxhost's --set takes them.
void renderWithWorkers(benchmark::State& state, const char* plugin, const std::vector<std::string>& settings,
                       bool uhd = false)
{
    static const lxhost::Picture hd = lxbench::noisyRamp(lxbench::kHdWidth, lxbench::kHdHeight, 11, true);
    static const lxhost::Picture fourK = lxbench::noisyRamp(2 * lxbench::kHdWidth, 2 * lxbench::kHdHeight, 11, true);
    lxbench::BenchSession host(plugin, std::make_unique<lxbench::StillClip>(uhd ? fourK : hd),
                               static_cast<int>(state.range(0)));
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
// Four times the pixels: whether the checkerboard's job scales once it outlasts the hand-off.
static void BM_Checker4kMediumUhd(benchmark::State& s)
{
    renderWithWorkers(s, LX_CHECKER4K_PLUGIN, {"Medium=true"}, true);
}
// The face blur with a new effect's settings, and the costliest page settings.
static void BM_BlurFace(benchmark::State& s) { renderWithWorkers(s, LX_BLURFACE_PLUGIN, {}); }
static void BM_BlurFaceLargest(benchmark::State& s)
{
    renderWithWorkers(s, LX_BLURFACE_PLUGIN,
                      {"Page1W_ToggleHQ=true", "blur3=true", "blur2=false", "maxSec=true", "noSec=false", "maskSize=30",
                       "maskAspect=0"});
}

// The floors under the effects' scaling, on the host's own pool: one empty job for each
// worker but the caller, handed over and waited for (the cost of a pass that does
// nothing), and a 1080p BGRA frame copied in as many bands as workers (how far a pass
// bound by memory can scale here).
static void BM_HandOffEmptyJobs(benchmark::State& state)
{
    lxhost::HostEnvironment host(static_cast<int>(state.range(0)), std::make_shared<lxhost::HostLog>(nullptr));
    for (auto _ : state)
        host.service().parallelFor(static_cast<int>(state.range(0)), [](int) {});
}
static void BM_CopyHdFrameInBands(benchmark::State& state)
{
    const int workers = static_cast<int>(state.range(0));
    lxhost::HostEnvironment host(workers, std::make_shared<lxhost::HostLog>(nullptr));
    const size_t rowBytes = static_cast<size_t>(lxbench::kHdWidth) * 4;
    std::vector<unsigned char> from(rowBytes * lxbench::kHdHeight, 7), to(from.size());
    for (auto _ : state) {
        host.service().parallelFor(workers, [&](int band) {
            const size_t first = rowBytes * (static_cast<size_t>(lxbench::kHdHeight) * band / workers);
            const size_t end = rowBytes * (static_cast<size_t>(lxbench::kHdHeight) * (band + 1) / workers);
            std::memcpy(to.data() + first, from.data() + first, end - first);
        });
        benchmark::DoNotOptimize(to.data());
    }
}

// Pure arithmetic, no memory traffic, cut into 16 bands on the host's pool: about 0.4 ms on
// one worker, the size of one of the face blur's stages at its defaults (host passes, the
// stretch, the blur passes, the drawing back). How far a stage of that size can scale here,
// apart from anything an effect does.
static void computeInBands(benchmark::State& state, long steps)
{
    const int workers = static_cast<int>(state.range(0));
    lxhost::HostEnvironment host(workers, std::make_shared<lxhost::HostLog>(nullptr));
    constexpr int kBands = 16;
    std::vector<double> results(kBands);
    for (auto _ : state) {
        host.service().parallelFor(kBands, [&](int band) {
            double x = 1.0 + band;
            for (long i = 0; i < steps / kBands; ++i)
                x = x * 1.0000001 + 1e-9;
            results[static_cast<size_t>(band)] = x;
        });
        benchmark::DoNotOptimize(results.data());
    }
}
static void BM_ComputeStageInBands(benchmark::State& s) { computeInBands(s, 250000); }

#define LX_SCALING(name) BENCHMARK(name)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()
LX_SCALING(BM_Sharpen3x3);
LX_SCALING(BM_Sharpen5x5Fields);
LX_SCALING(BM_Checker4kMedium);
LX_SCALING(BM_Checker4kMediumUhd);
LX_SCALING(BM_BlurFace);
LX_SCALING(BM_BlurFaceLargest);
BENCHMARK(BM_HandOffEmptyJobs)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();
LX_SCALING(BM_CopyHdFrameInBands);
LX_SCALING(BM_ComputeStageInBands);

BENCHMARK_MAIN();
