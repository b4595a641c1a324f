// One 64x36 frame of the metadata overlay showing a metadata value in a row and searching it with a lamp, over the
// size of the value (in characters), whole frames through the stand-in host over a still picture:
//   BM_MetaDataValueFrame/size/lamp   a frame after the first: the row's first 511 characters cut from the host's
//                                     shared text and drawn, and with lamp 1 (searching all of the value for its
//                                     last word) the lamp's answer kept from the first frame
//   BM_MetaDataValueChanged/size/lamp a frame whose value the host has just been given anew: the host converts it
//                                     once more, and the lamp searches it once more
//   BM_HostMetadataValue/size/shared  the host's answer alone: a copy of its wide text (getMetadata, shared 0) or
//                                     the shared text itself (getSharedMetadata, shared 1)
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

// The session over a clip whose first key holds the value, with row 1 (and lamp 1) on it (item 6 of their
// drop-downs).
std::unique_ptr<lxbench::BenchSession> overlayOn(const std::wstring& text, bool lamp)
{
    auto rig = std::make_unique<lxbench::BenchSession>(LX_METADATA_PLUGIN, smallStill());
    rig->source().metadata().set(kUserSet, L"Take", text);
    rig->buildPage();
    for (const char* s : {"enable4=true", "vMetadataToSlot1=6"})
        rig->apply(s);
    if (lamp)
        for (const char* s : {"LED1=true", "MetadataSlot1Search=6", "search1=TAIL"})
            rig->apply(s);
    return rig;
}

void BM_MetaDataValueFrame(benchmark::State& state)
{
    const auto rig = overlayOn(value(state.range(0)), state.range(1) != 0);
    (*rig)->render(1); // the first frame converts the value and searches it
    rig->renderEachIteration(state, 1);
}

void BM_MetaDataValueChanged(benchmark::State& state)
{
    const std::wstring text = value(state.range(0));
    const auto rig = overlayOn(text, state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        rig->source().metadata().set(kUserSet, L"Take", text);
        state.ResumeTiming();
        benchmark::DoNotOptimize((*rig)->render(1).bytes());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HostMetadataValue(benchmark::State& state)
{
    lxbench::BenchSession rig(LX_METADATA_PLUGIN, smallStill());
    rig.source().metadata().set(kUserSet, L"Take", value(state.range(0)));
    rig.source().getSharedMetadata(kUserSet, L"Take"); // converted once, before timing
    if (state.range(1))
        for (auto _ : state)
            benchmark::DoNotOptimize(rig.source().getSharedMetadata(kUserSet, L"Take"));
    else
        for (auto _ : state)
            benchmark::DoNotOptimize(rig.source().getMetadata(kUserSet, L"Take"));
}

} // namespace

BENCHMARK(BM_MetaDataValueFrame)
    ->ArgNames({"size", "lamp"})
    ->ArgsProduct({{1'000, 1'000'000, 60'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetaDataValueChanged)
    ->ArgNames({"size", "lamp"})
    ->ArgsProduct({{1'000, 1'000'000, 60'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostMetadataValue)
    ->ArgNames({"size", "shared"})
    ->ArgsProduct({{1'000, 1'000'000, 60'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return lxbench::runWithProjectFonts(argc, argv); }
