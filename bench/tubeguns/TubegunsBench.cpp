// The cost of one 1920x1080 frame through the tube-gun plug-in as the host runs it: the
// source frame and pre-fill, the OpenGL context, the two shaders, upload, draw and
// read-back, and the output view. With the page defaults, and with every channel moved,
// turned and scaled (the shader's work per pixel is the same; the texture reads spread).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "lxhost/EffectSession.h"
#include "lxhost/GeneratedClip.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostSource.h"
#include "lxhost/ParameterAssignment.h"
#include "lxhost/PluginLibrary.h"

using namespace lxhost;

namespace {
struct TubegunsHost {
    TubegunsHost() : environment(HostEnvironment::defaultWorkerCount(), quietLog())
    {
        library = PluginLibrary::load(std::string(LX_PLUGIN_DIR) + "/Lumivex_LXgpuTubeguns.so");
        cPtr<HostSource> clip(new HostSource(std::make_unique<GeneratedClip>(GeneratedClip::Kind::Bars, 1920, 1080, 1),
                                             ClipTiming(), clock, environment.sharedLog()));
        session = std::make_unique<EffectSession>(environment, library->identity(), clip, clock);
        session->buildPage();
    }
    ~TubegunsHost()
    {
        session.reset();
        library.reset();
    }
    static std::shared_ptr<HostLog> quietLog()
    {
        auto log = std::make_shared<HostLog>();
        log->setCapture(true, true);
        return log;
    }

    HostEnvironment environment;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    std::unique_ptr<PluginLibrary> library;
    std::unique_ptr<EffectSession> session;
};
} // namespace

static void BM_TubegunsFrame(benchmark::State& state)
{
    TubegunsHost host;
    if (state.range(0) == 1) {
        for (const char* set : {"red.x=-12", "red.y=9", "green.x=6", "blue.x=40", "blue.y=-7", "RotateR=1",
                                "RotateG=-0.5", "RotateB=0.25", "zoomR=1.005", "zoomB=0.995"})
            host.session->apply(ParameterAssignment::parse(set));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(host.session->render(1).bytes());
    state.SetLabel(state.range(0) == 1 ? "moved, turned, scaled" : "page defaults");
}
BENCHMARK(BM_TubegunsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
