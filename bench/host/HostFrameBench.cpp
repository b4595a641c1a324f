// What the host adds to every 1920x1080 frame it renders, apart from the effect: the
// source frame (generated, or from the frame cache), the pre-fill copy into the output,
// and handing out one view and folding it back.
#include <benchmark/benchmark.h>

#include <memory>

#include "lxhost/GeneratedClip.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostService.h"
#include "lxhost/HostSource.h"
#include "lxhost/OutputCanvas.h"

using namespace lxhost;

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The canvas as a session sets it up: conversions in bands on the host's workers.
std::shared_ptr<OutputCanvas> sessionCanvas()
{
    static cPtr<HostService> service(new HostService(std::make_shared<HostLog>(nullptr), HostEnvironment::defaultWorkerCount()));
    auto canvas = std::make_shared<OutputCanvas>(kWidth, kHeight);
    canvas->setParallelRunner([](int count, const std::function<void(int)>& body) { service->parallelFor(count, body); },
                              service->getWorkerCount() * 2);
    return canvas;
}

cPtr<HostSource> barsClip(int length)
{
    auto log = std::make_shared<HostLog>(nullptr);
    return cPtr<HostSource>(new HostSource(std::make_unique<GeneratedClip>(GeneratedClip::Kind::Bars, kWidth, kHeight,
                                                                           length),
                                           ClipTiming(), std::make_shared<RenderClock>(), log));
}

// A view asked for, written at one pixel (so that a converted view has something to fold
// back), and released.
void useView(OutputCanvas& canvas, int code)
{
    cPtr<tplugin::iImage> view = canvas.view(code);
    view->getPixels()[0] ^= 1;
}
} // namespace

// The whole host share of one frame of a new source frame each time: generate the bars,
// fetch, pre-fill, one view in the code given, finish.
static void BM_HostFrame(benchmark::State& state)
{
    const int code = static_cast<int>(state.range(0));
    cPtr<HostSource> source = barsClip(1000000);
    auto canvas = sessionCanvas();
    int frame = 1;
    for (auto _ : state) {
        source->beginCall({frame});
        canvas->beginFrame(*source->hostFrame(frame));
        useView(*canvas, code);
        benchmark::DoNotOptimize(canvas->finish().bytes());
        source->endCall();
        ++frame;
    }
}
BENCHMARK(BM_HostFrame)->Arg(256)->Arg(0)->Arg(1)->Arg(272)->Unit(benchmark::kMillisecond);

// The same with the source frame already decoded (an effect that holds a frame, or a
// clip read ahead): pre-fill and one view.
static void BM_HostFrameCached(benchmark::State& state)
{
    const int code = static_cast<int>(state.range(0));
    cPtr<HostSource> source = barsClip(1);
    auto canvas = sessionCanvas();
    source->hostFrame(1);
    for (auto _ : state) {
        source->beginCall({1});
        canvas->beginFrame(*source->hostFrame(1));
        useView(*canvas, code);
        benchmark::DoNotOptimize(canvas->finish().bytes());
        source->endCall();
    }
}
BENCHMARK(BM_HostFrameCached)->Arg(256)->Arg(0)->Arg(1)->Arg(16)->Arg(272)->Unit(benchmark::kMillisecond);

// The pieces alone.
static void BM_GenerateBars(benchmark::State& state)
{
    GeneratedClip bars(GeneratedClip::Kind::Bars, kWidth, kHeight, 1000000);
    int frame = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(bars.frame(frame++).bytes());
}
BENCHMARK(BM_GenerateBars)->Unit(benchmark::kMillisecond);

static void BM_PreFillCopy(benchmark::State& state)
{
    GeneratedClip bars(GeneratedClip::Kind::Bars, kWidth, kHeight, 1);
    const Picture input = bars.frame(1);
    auto canvas = std::make_shared<OutputCanvas>(kWidth, kHeight);
    for (auto _ : state) {
        canvas->beginFrame(input);
        benchmark::DoNotOptimize(canvas->finish().bytes());
    }
}
BENCHMARK(BM_PreFillCopy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
