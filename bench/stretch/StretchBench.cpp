// One 1920x1080 frame of the colour bars through the strip stretch plug-ins, as lxhost
// renders it (host share included, no file written), in-process: each at its page defaults,
// and the Stretch as a plain half squeeze (no stretch, no trim), which FFmpeg's scale and pad
// do too.
#include <benchmark/benchmark.h>

#include <string>

#include "BarsBenchmark.h"

int main(int argc, char** argv)
{
    using lxbench::registerBarsBenchmark;
    benchmark::Initialize(&argc, argv);
    const std::string plugins = LX_PLUGIN_DIR;
    registerBarsBenchmark("Stretch/PageDefaults", plugins + "/Lumivex_LXStretch.so");
    registerBarsBenchmark("Stretch/HalfSqueeze", plugins + "/Lumivex_LXStretch.so",
                          {"StretchX=0", "TrimX=0", "squeezeX=0.5"});
    registerBarsBenchmark("DoubleStretch/PageDefaults", plugins + "/Lumivex_LXDoubleStretch.so");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
