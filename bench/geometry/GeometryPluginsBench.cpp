// One 1920x1080 frame of the colour bars through each OpenGL geometry plug-in, as lxhost
// renders it (host share included, no file written), in-process: the quad split and the
// multiply at their page defaults and at the settings that cost them most, the rounded
// corners, the projector and the 3-D grid at their defaults (the grid also with soft dotted
// lines), beside the colour matrix at its identity defaults, the GPU family's cost of
// passing a frame through OpenGL.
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
    registerBarsBenchmark("Projector", plugins + "/Lumivex_LXProjector.so");
    registerBarsBenchmark("Grid2D/pageDefaults", plugins + "/Lumivex_LXGrid2D.so");
    registerBarsBenchmark("Grid2D/dottedSoft", plugins + "/Lumivex_LXGrid2D.so", "lineType=2");
    registerBarsBenchmark("ColourMatrixPassThrough", plugins + "/Lumivex_LXgpuMatrixRGB.so");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
