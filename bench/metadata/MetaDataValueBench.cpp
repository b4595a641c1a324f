// One 64x36 frame of the metadata overlay showing a metadata value in a row and searching it with a lamp, over the
// size of the value (in characters), whole frames through the stand-in host over a still picture:
//   BM_MetaDataValueFrame/size/lamp   the frame: the host's answer for the value, the row's first 511 characters
//                                     drawn, and with lamp 1 the search of all of the value for its last word
//   BM_HostMetadataValue/size    the host's answer alone (the value handed over, converted to wide text), so that
//                                the difference is the plug-in's share
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchClips.h"
#include "BenchSession.h"
#include "ProjectFonts.h"
#include "torvane/cGuid.h"

namespace {

const torvane::cGuid kUserSet("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");

// "Camera A take " repeated to the size, its last four characters "TAIL" for the lamp to find.
std::wstring value(std::int64_t size)
{
    const std::wstring piece = L"Camera A take ";
    std::wstring text;
    text.reserve(static_cast<std::size_t>(size));
    while (static_cast<std::int64_t>(text.size()) < size - 4)
        text += piece;
    text.resize(static_cast<std::size_t>(size - 4));
    return text + L"TAIL";
}

std::unique_ptr<lxbench::StillClip> smallStill()
{
    static const lxhost::Picture still = lxbench::noisyRamp(64, 36, 5, true);
    return std::make_unique<lxbench::StillClip>(still);
}

void BM_MetaDataValueFrame(benchmark::State& state)
{
    lxbench::BenchSession rig(LX_METADATA_PLUGIN, smallStill());
    rig.source().metadata().set(kUserSet, L"Take", value(state.range(0)));
    rig.buildPage();
    // Row 1 and lamp 1 on the value of the clip's first key (item 6 of their drop-downs).
    for (const char* s : {"enable4=true", "vMetadataToSlot1=6"})
        rig.apply(s);
    if (state.range(1))
        for (const char* s : {"LED1=true", "MetadataSlot1Search=6", "search1=TAIL"})
            rig.apply(s);
    rig.renderEachIteration(state, 1);
}

void BM_HostMetadataValue(benchmark::State& state)
{
    lxbench::BenchSession rig(LX_METADATA_PLUGIN, smallStill());
    rig.source().metadata().set(kUserSet, L"Take", value(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.source().getMetadata(kUserSet, L"Take"));
}

} // namespace

BENCHMARK(BM_MetaDataValueFrame)
    ->ArgNames({"size", "lamp"})
    ->ArgsProduct({{1'000, 1'000'000, 60'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostMetadataValue)->Arg(1'000)->Arg(1'000'000)->Arg(60'000'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return lxbench::runWithProjectFonts(argc, argv); }
