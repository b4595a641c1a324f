// What the host adds to every 1920x1080 frame it renders, apart from the effect: the
// source frame (generated, or from the frame cache), the output, which starts as the
// input frame and is copied only when a view of it is asked for, and handing out one view
// and folding it back.
//
// BM_CopyThroughPlugin is the host's whole share of a frame as lxhost renders it: the
// copy-through test plug-in on the framework over the colour bars. Goal: at most 1.5 ms a
// 1080p frame.
#include <benchmark/benchmark.h>

#include <cstring>

#include <memory>
#include <vector>

#include "BarsBenchmark.h"
#include "lxhost/BufferFormatConverter.h"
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
    static cPtr<HostService> service(
        new HostService(std::make_shared<HostLog>(nullptr), HostEnvironment::defaultWorkerCount()));
    auto canvas = std::make_shared<OutputCanvas>(kWidth, kHeight);
    canvas->setParallelRunner(
        [](int count, const std::function<void(int)>& body) { service->parallelFor(count, body); },
        service->getWorkerCount() * 2);
    return canvas;
}

cPtr<HostSource> barsClip(int length)
{
    auto log = std::make_shared<HostLog>(nullptr);
    return cPtr<HostSource>(
        new HostSource(std::make_unique<GeneratedClip>(GeneratedClip::Kind::Bars, kWidth, kHeight, length),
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
// fetch, start the output on it, one view in the code given, finish.
static void BM_HostFrame(benchmark::State& state)
{
    const int code = static_cast<int>(state.range(0));
    cPtr<HostSource> source = barsClip(1000000);
    auto canvas = sessionCanvas();
    int frame = 1;
    for (auto _ : state) {
        source->beginCall({frame});
        canvas->beginFrame(source->hostFrame(frame));
        useView(*canvas, code);
        benchmark::DoNotOptimize(canvas->finish().bytes());
        source->endCall();
        ++frame;
    }
}
BENCHMARK(BM_HostFrame)->Arg(256)->Arg(0)->Arg(1)->Arg(272)->Unit(benchmark::kMillisecond);

// The same with the source frame already decoded (an effect that holds a frame, or a
// clip read ahead): the output's copy of it and one view.
static void BM_HostFrameCached(benchmark::State& state)
{
    const int code = static_cast<int>(state.range(0));
    cPtr<HostSource> source = barsClip(1);
    auto canvas = sessionCanvas();
    for (auto _ : state) {
        source->beginCall({1});
        canvas->beginFrame(source->hostFrame(1));
        useView(*canvas, code);
        benchmark::DoNotOptimize(canvas->finish().bytes());
        source->endCall();
    }
}
BENCHMARK(BM_HostFrameCached)->Arg(256)->Arg(0)->Arg(1)->Arg(16)->Arg(272)->Unit(benchmark::kMillisecond);

// The pieces alone: a new frame of the bars (the square and the number cells painted over
// a picture of an earlier frame), and the output's copy of its input.
static void BM_GenerateBars(benchmark::State& state)
{
    GeneratedClip bars(GeneratedClip::Kind::Bars, kWidth, kHeight, 1000000);
    int frame = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(bars.sharedFrame(frame++)->bytes());
}
BENCHMARK(BM_GenerateBars)->Unit(benchmark::kMillisecond);

static void BM_OutputCopy(benchmark::State& state)
{
    GeneratedClip bars(GeneratedClip::Kind::Bars, kWidth, kHeight, 1);
    const std::shared_ptr<const Picture> input = bars.sharedFrame(1);
    auto canvas = sessionCanvas();
    for (auto _ : state) {
        canvas->beginFrame(input);
        benchmark::DoNotOptimize(canvas->view(256)->getPixels());
    }
}
BENCHMARK(BM_OutputCopy)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
#ifdef LX_COPY_PLUGIN
    lxbench::registerBarsBenchmark("BM_CopyThroughPlugin", LX_COPY_PLUGIN);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The 24-bit view (code 0) of an 8-bit frame on one thread: handed out, and folded back
// after a plug-in changed one sample a pixel over 400 rows (a face blur's region).
static void BM_Rgb24ViewExport(benchmark::State& state)
{
    GeneratedClip bars(GeneratedClip::Kind::Bars, kWidth, kHeight, 1);
    const std::shared_ptr<const Picture> input = bars.sharedFrame(1);
    const int pitch = BufferFormatConverter::pitchFor(0, kWidth);
    std::vector<uint8_t> view(static_cast<size_t>(pitch) * kHeight);
    for (auto _ : state) {
        BufferFormatConverter::exportView(*input, 0, view.data(), pitch);
        benchmark::DoNotOptimize(view.data());
    }
}
BENCHMARK(BM_Rgb24ViewExport)->Unit(benchmark::kMillisecond);

static void BM_Rgb24ViewFoldBack(benchmark::State& state)
{
    GeneratedClip bars(GeneratedClip::Kind::Bars, kWidth, kHeight, 1);
    Picture picture = *bars.sharedFrame(1);
    const int pitch = BufferFormatConverter::pitchFor(0, kWidth);
    std::vector<uint8_t> snapshot(static_cast<size_t>(pitch) * kHeight);
    BufferFormatConverter::exportView(picture, 0, snapshot.data(), pitch);
    std::vector<uint8_t> written = snapshot;
    for (int y = 300; y < 700; ++y)
        for (int x = 600; x < 1200; ++x)
            written[static_cast<size_t>(y) * pitch + x * 3 + 1] ^= 5;
    for (auto _ : state) {
        BufferFormatConverter::importChanges(picture, 0, written.data(), snapshot.data(), pitch);
        benchmark::DoNotOptimize(picture.bytes());
    }
}
BENCHMARK(BM_Rgb24ViewFoldBack)->Unit(benchmark::kMillisecond);

// The same changes folded back by a view that compares with the picture (a view asked for
// while no other was live keeps no snapshot). Each run folds back into a fresh copy of the
// picture, so that the changes are there to find every time; the copy is timed apart.
static void BM_Rgb24ViewFoldBackFromPicture(benchmark::State& state)
{
    GeneratedClip bars(GeneratedClip::Kind::Bars, kWidth, kHeight, 1);
    const Picture original = *bars.sharedFrame(1);
    Picture picture = original;
    const int pitch = BufferFormatConverter::pitchFor(0, kWidth);
    std::vector<uint8_t> written(static_cast<size_t>(pitch) * kHeight);
    BufferFormatConverter::exportView(picture, 0, written.data(), pitch);
    for (int y = 300; y < 700; ++y)
        for (int x = 600; x < 1200; ++x)
            written[static_cast<size_t>(y) * pitch + x * 3 + 1] ^= 5;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(picture.bytes(), original.bytes(), original.byteCount());
        state.ResumeTiming();
        BufferFormatConverter::importRgb8ChangesFromPicture(picture, written.data(), pitch);
        benchmark::DoNotOptimize(picture.bytes());
    }
}
BENCHMARK(BM_Rgb24ViewFoldBackFromPicture)->Unit(benchmark::kMillisecond);
