// One 1920x1080 frame of the colour bars through the graduated filter, as lxhost renders it
// (host share included, no file written), in-process: with the look the page starts with
// (mode 7) and with "sunset" (mode 5).
#include <benchmark/benchmark.h>

#include <string>

#include "BarsBenchmark.h"

int main(int argc, char** argv)
{
    using lxbench::registerBarsBenchmark;
    benchmark::Initialize(&argc, argv);
    const std::string plugin = std::string(LX_PLUGIN_DIR) + "/Lumivex_LXGradFilter.so";
    registerBarsBenchmark("GradFilter/firstLook", plugin);
    registerBarsBenchmark("GradFilter/sunset", plugin, "preset=4");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
