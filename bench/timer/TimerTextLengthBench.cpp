// One 1920x1080 frame of the timer over the length of its text, whole frames through the stand-in host (page built,
// the text and style set as lxhost --set sets them) over a still picture. The text is a clock, "00:00:00", and
// words after it up to the length; about 60 of its characters fit on the frame at the page's font height, so from 100
// characters on the rest lies beyond the picture's right edge. Each iteration renders the next frame, the clock
// counting on from frame 10:
//   BM_TimerText/length/style   style 0: the page's look (face and shadow); 1: outline and glow as well;
//                               2: the same, character by character (monospace)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchClips.h"
#include "BenchSession.h"
#include "ProjectFonts.h"

namespace {

// A running clock, then words without digits up to the length: the clock's digits change every frame.
std::string timerText(std::int64_t length)
{
    const std::string piece = " Lap time in secs.";
    std::string text = "00:00:00";
    while (static_cast<std::int64_t>(text.size()) < length)
        text += piece;
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void BM_TimerText(benchmark::State& state)
{
    static const lxhost::Picture still = lxbench::noisyRamp(lxbench::kHdWidth, lxbench::kHdHeight, 5, true);
    lxbench::BenchSession rig(LX_TIMER_PLUGIN, std::make_unique<lxbench::StillClip>(still));
    rig.buildPage();
    rig.apply("Text=" + timerText(state.range(0)));
    rig.apply("endTime=9999999");
    if (state.range(1) >= 1)
        for (const char* s : {"tOutlineON=true", "BorderWidth=20", "BorderGlow=5"})
            rig.apply(s);
    if (state.range(1) >= 2)
        rig.apply("Monospace=true");
    // The clock runs: every frame has its own text, as in playback, so nothing drawn for one frame serves the next.
    int frame = 10;
    for (auto _ : state)
        benchmark::DoNotOptimize(rig->render(frame++).bytes());
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_TimerText)
    ->ArgNames({"length", "style"})
    ->ArgsProduct({{10, 100, 1'000, 10'000, 100'000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return lxbench::runWithProjectFonts(argc, argv); }
