// One 1920x1080 frame of the colour bars through each of six GPU plug-ins with its page
// defaults (bloom also at the page's maximum of 25 passes), as lxhost renders it (host
// share included, no file written), in-process.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "lxhost/EffectSession.h"
#include "lxhost/GeneratedClip.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostSource.h"
#include "lxhost/ParameterAssignment.h"
#include "lxhost/PluginLibrary.h"
#include "lxhost/RenderClock.h"

using namespace lxhost;

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kClipLength = 100;

void renderFrames(benchmark::State& state, const std::string& path, const char* assignment)
{
    HostEnvironment environment(HostEnvironment::defaultWorkerCount(), std::make_shared<HostLog>(nullptr));
    auto clock = std::make_shared<RenderClock>();
    std::unique_ptr<PluginLibrary> library = PluginLibrary::load(path);
    cPtr<HostSource> bars(new HostSource(
        std::make_unique<GeneratedClip>(GeneratedClip::Kind::Bars, kWidth, kHeight, kClipLength), ClipTiming(), clock,
        environment.sharedLog()));
    {
        EffectSession session(environment, library->identity(), bars, clock);
        session.buildPage();
        if (assignment)
            session.apply(ParameterAssignment::parse(assignment));
        int frame = 0;
        for (auto _ : state) {
            frame = frame % kClipLength + 1;
            benchmark::DoNotOptimize(session.render(frame).bytes());
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void registerPlugin(const char* name, const std::string& path, const char* assignment = nullptr)
{
    benchmark::RegisterBenchmark(name, [path, assignment](benchmark::State& state) {
        renderFrames(state, path, assignment);
    })->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::string plugins = LX_PLUGIN_DIR;
    registerPlugin("Mosaic", plugins + "/Lumivex_LXgpuMosaic.so");
    registerPlugin("PencilSketch", plugins + "/Lumivex_LXgpuPencil.so");
    registerPlugin("Bloom/10passes", plugins + "/Lumivex_gpuBloom.so");
    registerPlugin("Bloom/25passes", plugins + "/Lumivex_gpuBloom.so", "iterations=25");
    registerPlugin("FilmGrain", plugins + "/Lumivex_LXgpuFilmgrain.so");
    registerPlugin("Sharpen", plugins + "/Lumivex_LXgpuSharpen.so");
    registerPlugin("Dilate", plugins + "/Lumivex_LXgpuDilate.so");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
