// The cost of one 1920x1080 frame through the tube-gun plug-in as the host runs it: the
// source frame and pre-fill, the OpenGL context, the two shaders, upload, draw and
// read-back, and the output view. With the page defaults, and with every channel moved,
// turned and scaled (the shader's work per pixel is the same; the texture reads spread).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchClips.h"
#include "BenchSession.h"

static void BM_TubegunsFrame(benchmark::State& state)
{
    lxbench::BenchSession host(std::string(LX_PLUGIN_DIR) + "/Lumivex_LXgpuTubeguns.so",
                               lxbench::barsClip(lxbench::kHdWidth, lxbench::kHdHeight, 1));
    host.buildPage();
    if (state.range(0) == 1) {
        for (const char* set : {"red.x=-12", "red.y=9", "green.x=6", "blue.x=40", "blue.y=-7", "RotateR=1",
                                "RotateG=-0.5", "RotateB=0.25", "zoomR=1.005", "zoomB=0.995"})
            host.apply(set);
    }
    host.renderEachIteration(state);
    state.SetLabel(state.range(0) == 1 ? "moved, turned, scaled" : "page defaults");
}
BENCHMARK(BM_TubegunsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
