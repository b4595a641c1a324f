// Speed of the time effects on 1920x1080 frames, whole frames through the stand-in
// host (page built, its settings applied as lxhost --set does) over a still picture, so
// that the host makes no frames and the figures are the effect's and the host's copies:
//   BM_PauseHeld        a frame inside the range: the held copy, deinterlaced once, drawn
//   BM_PauseAfter       a frame after the range: the host copies an earlier source frame
//   BM_FlashOn/Off      a shown and a blanked frame of the rhythm
//   BM_StrobeSimple     a held frame of the simple strobe: copied and deinterlaced in strips
//   BM_StrobeFadeKept   a frame inside a hold of inter-frame motion: the two kept layers
//                       drawn, the second at its opacity
//   BM_StrobeFadeNewHold  every frame starts a hold: both layers copied again, then drawn
//   BM_StrobeFieldsNewHold  the same in inter-field motion: both layers also deinterlaced
//   BM_Reverse          the mirrored source frame copied and moved up one row
// BM_SessionCopyThrough (when the tests are built) is the host's own share of a frame.
//   BM_PlanReverse/Strobe/Pause  what a stream of stated length costs the host before its first
//                       frame: preRender asked for every output frame of the range (the
//                       argument), at that frame's parameters; the time per item is the
//                       cost an output frame, to be set beside the effect's time a frame
// compare_ffmpeg_timefx.sh times whole runs beside FFmpeg's loop and lutrgb.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchClips.h"
#include "BenchSession.h"

namespace {

// Seeded noise over a ramp, every frame the same picture.
std::unique_ptr<lxbench::StillClip> stillClip()
{
    static const lxhost::Picture still = lxbench::noisyRamp(lxbench::kHdWidth, lxbench::kHdHeight, 5, true);
    return std::make_unique<lxbench::StillClip>(still);
}

void renderWith(benchmark::State& state, const char* plugin, const std::vector<std::string>& settings, int frame)
{
    lxbench::BenchSession rig(plugin, stillClip());
    rig.buildPage();
    for (const std::string& s : settings)
        rig.apply(s);
    rig.renderEachIteration(state, frame);
}

// Every iteration renders the next of the given frames, round and round.
void renderInTurn(benchmark::State& state, const char* plugin, const std::vector<std::string>& settings,
                  const std::vector<int>& frames)
{
    lxbench::BenchSession rig(plugin, stillClip());
    rig.buildPage();
    for (const std::string& s : settings)
        rig.apply(s);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig->render(frames[next]).bytes());
        next = (next + 1) % frames.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// The still picture as a stream of stated length hands it over: a clip that lets frames go,
// so that the host plans which ones to keep.
class LettingGoStill : public lxbench::StillClip {
public:
    using StillClip::StillClip;
    bool letsFramesGo() const override { return true; }
};

// Plans the output frames 1..N (the argument) once an iteration, one item an output frame.
void planAhead(benchmark::State& state, const char* plugin, const std::vector<std::string>& settings)
{
    static const lxhost::Picture still = lxbench::noisyRamp(64, 36, 5, true);
    lxbench::BenchSession rig(plugin, std::make_unique<LettingGoStill>(still));
    rig.buildPage();
    for (const std::string& s : settings)
        rig.apply(s);
    const int frames = static_cast<int>(state.range(0));
    for (auto _ : state)
        rig->planRender(1, frames);
    state.SetItemsProcessed(state.iterations() * frames);
}

const std::vector<std::string> kPauseRange = {"endTime=150", "startTime=50"};
const std::vector<std::string> kFlashRhythm = {"endTime=190", "startTime=10", "playFrames=3", "skipFrames=2"};

} // namespace

static void BM_PauseHeld(benchmark::State& s) { renderWith(s, LX_PAUSE_PLUGIN, kPauseRange, 100); }
static void BM_PauseAfter(benchmark::State& s) { renderWith(s, LX_PAUSE_PLUGIN, kPauseRange, 200); }
// Frame 11 is the first shown frame, 14 the first blanked one.
static void BM_FlashOn(benchmark::State& s) { renderWith(s, LX_FLASH_PLUGIN, kFlashRhythm, 11); }
static void BM_FlashOff(benchmark::State& s) { renderWith(s, LX_FLASH_PLUGIN, kFlashRhythm, 14); }
// Hold 4: frames 4 to 7 hold source frame 5, frame 8 starts the next hold.
static void BM_StrobeSimple(benchmark::State& s) { renderWith(s, LX_STROBE_PLUGIN, {"holdTime=4"}, 6); }
static void BM_StrobeFadeKept(benchmark::State& s)
{
    renderWith(s, LX_STROBE_PLUGIN, {"framesMove=true", "holdTime=4"}, 6);
}
static void BM_StrobeFadeNewHold(benchmark::State& s)
{
    renderInTurn(s, LX_STROBE_PLUGIN, {"framesMove=true", "holdTime=4"}, {5, 9});
}
static void BM_StrobeFieldsNewHold(benchmark::State& s)
{
    renderInTurn(s, LX_STROBE_PLUGIN, {"fieldsMoveF1=true", "holdTime=4"}, {5, 9});
}
static void BM_Reverse(benchmark::State& s) { renderWith(s, LX_REVERSE_PLUGIN, {}, 30); }
BENCHMARK(BM_PauseHeld)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PauseAfter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlashOn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlashOff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StrobeSimple)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StrobeFadeKept)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StrobeFadeNewHold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StrobeFieldsNewHold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Reverse)->Unit(benchmark::kMillisecond)->UseRealTime();
static void BM_PlanReverse(benchmark::State& s) { planAhead(s, LX_REVERSE_PLUGIN, {}); }
static void BM_PlanStrobe(benchmark::State& s) { planAhead(s, LX_STROBE_PLUGIN, {"framesMove=true", "holdTime=4"}); }
static void BM_PlanPause(benchmark::State& s) { planAhead(s, LX_PAUSE_PLUGIN, kPauseRange); }
BENCHMARK(BM_PlanReverse)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlanStrobe)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlanPause)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef LX_COPY_PLUGIN
static void BM_SessionCopyThrough(benchmark::State& s)
{
    lxbench::BenchSession rig(LX_COPY_PLUGIN, stillClip());
    rig.renderEachIteration(s, 100);
}
BENCHMARK(BM_SessionCopyThrough)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK_MAIN();
