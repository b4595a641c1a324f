// One 1920x1080 frame of the colour bars through each point-wise GPU plug-in with its page
// defaults, as lxhost renders it (host share included, no file written), in-process. The
// colour matrix also runs with a gamma, which its defaults leave out of the shader.
#include <benchmark/benchmark.h>

#include <string>

#include "BarsBenchmark.h"

int main(int argc, char** argv)
{
    using lxbench::registerBarsBenchmark;
    benchmark::Initialize(&argc, argv);
    const std::string plugins = LX_PLUGIN_DIR;
#ifdef LX_COPY_PLUGIN
    registerBarsBenchmark("CopyThroughOpenGL", LX_COPY_PLUGIN, "useGL=true");
#endif
    registerBarsBenchmark("Scanlines", plugins + "/Lumivex_LXgpuScanlines.so");
    registerBarsBenchmark("ColourMatrix", plugins + "/Lumivex_LXgpuMatrixRGB.so");
    registerBarsBenchmark("ColourMatrixWithGamma", plugins + "/Lumivex_LXgpuMatrixRGB.so", "preGamma=2.2");
    registerBarsBenchmark("Monochrome", plugins + "/Lumivex_LXgpuMonochrome.so");
    registerBarsBenchmark("ChannelSolo", plugins + "/Lumivex_LXgpuSoloRGB.so");
    registerBarsBenchmark("StereoLineInterlace", plugins + "/Lumivex_LXInterlace3D.so");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
