// One 1920x1080 frame of the colour bars through the glass bevel, as lxhost renders it
// (host share included, no file written), in-process: with its page defaults (bevel and
// double image), with the highlight pass as well, and beside the colour matrix at its
// identity defaults, the GPU family's cost of passing a frame through OpenGL.
#include <benchmark/benchmark.h>

#include <string>

#include "BarsBenchmark.h"

int main(int argc, char** argv)
{
    using lxbench::registerBarsBenchmark;
    benchmark::Initialize(&argc, argv);
    const std::string plugins = LX_PLUGIN_DIR;
    registerBarsBenchmark("GlassBevel/pageDefaults", plugins + "/Lumivex_LXGlassBevel.so");
    registerBarsBenchmark("GlassBevel/withHighlight", plugins + "/Lumivex_LXGlassBevel.so", "secondary=true");
    registerBarsBenchmark("ColourMatrixPassThrough", plugins + "/Lumivex_LXgpuMatrixRGB.so");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
