/*
 * Runs a program's registered benchmarks with Fontconfig pointed at the project's fonts.
 */
#include "ProjectFonts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace lxbench {

int runWithProjectFonts(int argc, char** argv)
{
    // The last argument, 0, keeps a value already set in the environment.
    setenv("FONTCONFIG_FILE", LX_SOURCE_ROOT "/platform/fonts/fonts.conf", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace lxbench
