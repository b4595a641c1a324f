// One 1920x1080 frame of the colour bars through each of six GPU plug-ins with its page
// defaults (bloom also at the page's maximum of 25 passes), as lxhost renders it (host
// share included, no file written), in-process.
#include <benchmark/benchmark.h>

#include <string>

#include "BarsBenchmark.h"

int main(int argc, char** argv)
{
    using lxbench::registerBarsBenchmark;
    benchmark::Initialize(&argc, argv);
    const std::string plugins = LX_PLUGIN_DIR;
    registerBarsBenchmark("Mosaic", plugins + "/Lumivex_LXgpuMosaic.so");
    registerBarsBenchmark("PencilSketch", plugins + "/Lumivex_LXgpuPencil.so");
    registerBarsBenchmark("Bloom/10passes", plugins + "/Lumivex_gpuBloom.so");
    registerBarsBenchmark("Bloom/25passes", plugins + "/Lumivex_gpuBloom.so", "iterations=25");
    registerBarsBenchmark("FilmGrain", plugins + "/Lumivex_LXgpuFilmgrain.so");
    registerBarsBenchmark("Sharpen", plugins + "/Lumivex_LXgpuSharpen.so");
    registerBarsBenchmark("Dilate", plugins + "/Lumivex_LXgpuDilate.so");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
