// Speed of the pause and the flash on 1920x1080 frames, whole frames through the stand-in
// host (page built, its settings applied as lxhost --set does) over a still picture, so
// that the host makes no frames and the figures are the effect's and the host's copies:
//   BM_PauseHeld        a frame inside the range: the held copy, deinterlaced once, drawn
//   BM_PauseAfter       a frame after the range: the host copies an earlier source frame
//   BM_FlashOn/Off      a shown and a blanked frame of the rhythm
// BM_SessionCopyThrough (when the tests are built) is the host's own share of a frame.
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

const std::vector<std::string> kPauseRange = {"endTime=150", "startTime=50"};
const std::vector<std::string> kFlashRhythm = {"endTime=190", "startTime=10", "playFrames=3", "skipFrames=2"};

} // namespace

static void BM_PauseHeld(benchmark::State& s) { renderWith(s, LX_PAUSE_PLUGIN, kPauseRange, 100); }
static void BM_PauseAfter(benchmark::State& s) { renderWith(s, LX_PAUSE_PLUGIN, kPauseRange, 200); }
// Frame 11 is the first shown frame, 14 the first blanked one.
static void BM_FlashOn(benchmark::State& s) { renderWith(s, LX_FLASH_PLUGIN, kFlashRhythm, 11); }
static void BM_FlashOff(benchmark::State& s) { renderWith(s, LX_FLASH_PLUGIN, kFlashRhythm, 14); }
BENCHMARK(BM_PauseHeld)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PauseAfter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlashOn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlashOff)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef LX_COPY_PLUGIN
static void BM_SessionCopyThrough(benchmark::State& s)
{
    lxbench::BenchSession rig(LX_COPY_PLUGIN, stillClip());
    rig.renderEachIteration(s, 100);
}
BENCHMARK(BM_SessionCopyThrough)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK_MAIN();
