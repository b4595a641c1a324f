// One 1920x1080 frame of the colour bars through each OpenGL geometry plug-in, as lxhost
// renders it (host share included, no file written), in-process: the quad split and the
// multiply at their page defaults and at the settings that cost them most, the rounded
// corners at its defaults.
#include <benchmark/benchmark.h>

#include <string>

#include "BarsBenchmark.h"

int main(int argc, char** argv)
{
    using lxbench::registerBarsBenchmark;
    benchmark::Initialize(&argc, argv);
    const std::string plugins = LX_PLUGIN_DIR;
    registerBarsBenchmark("QuadSplit", plugins + "/Lumivex_LXQuadSplit.so");
    registerBarsBenchmark("Multiply/3x3", plugins + "/Lumivex_LXMultiply.so");
    registerBarsBenchmark("Multiply/24x24", plugins + "/Lumivex_LXMultiply.so", "xByx=24");
    registerBarsBenchmark("Multiply/3x3border", plugins + "/Lumivex_LXMultiply.so", "border=true");
    registerBarsBenchmark("RoundCorner", plugins + "/Lumivex_LXRoundCorner.so");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
