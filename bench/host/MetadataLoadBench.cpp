// Loading a metadata sidecar (--metadata FILE) of one set with many keys, from its file:
// the time must grow in proportion to the keys (a set of a million keys loads in about a
// second, not in hours).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "lxhost/ClipMetadata.h"

namespace {
// A sidecar of one set holding `keys` keys "key0".."keyN-1" with short text values.
std::string writeSidecar(int64_t keys)
{
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/lxbench-metadata-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        return {};
    ::close(fd);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "{\"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}\": {";
    for (int64_t k = 0; k < keys; ++k)
        out << (k ? ", " : "") << "\"key" << k << "\": \"value " << k << '"';
    out << "}}";
    return out ? path : std::string();
}

void BM_LoadMetadataKeys(benchmark::State& state)
{
    const int64_t keys = state.range(0);
    const std::string path = writeSidecar(keys);
    if (path.empty()) {
        state.SkipWithError("cannot write the sidecar");
        return;
    }
    const torvane::cGuid set("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");
    for (auto _ : state) {
        lxhost::ClipMetadata metadata = lxhost::ClipMetadata::load(path);
        benchmark::DoNotOptimize(metadata);
        if (metadata.value(set, L"key" + std::to_wstring(keys - 1)) != L"value " + std::to_wstring(keys - 1))
            state.SkipWithError("the last key was not loaded");
    }
    ::unlink(path.c_str());
    state.SetItemsProcessed(state.iterations() * keys);
}
} // namespace

BENCHMARK(BM_LoadMetadataKeys)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
