// Speed of the CPU image operations on full HD frames.
//   bench_image_ops --benchmark_filter=ConvEffect3x3
// The headline figure is BM_ConvEffect3x3_8Tiles: a 3 x 3 box kernel (ones, divisor 9)
// over a 1920 x 1080 BGRA frame in a 4 x 2 grid on eight pool workers, out of place.
// compare_ffmpeg_convolution.sh measures the same kernel in FFmpeg on this machine.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "BenchWorkerService.h"
#include "image/ConvEffect.h"
#include "image/DeinterlaceEffect.h"
#include "image/TileGrid.h"

using namespace allplugins;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::vector<unsigned char> noiseFrame(int pitch)
{
    std::vector<unsigned char> frame(static_cast<size_t>(pitch) * kHeight);
    std::mt19937 random(1);
    for (auto& b : frame)
        b = static_cast<unsigned char>(random());
    return frame;
}

const int kBox[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
// The sharpen plug-in's strongest high-quality kernel: centre 13, divisor 5.
const int kSharpen5[25] = {0, 0, -1, 0, 0, 0, -2, 1, -2, 0, -1, 1, 13, 1, -1, 0, -2, 1, -2, 0, 0, 0, -1, 0, 0};

void runConvolution(benchmark::State& state, const ConvKernel& kernel, int workers)
{
    lxbench::ScopedWorkerService service(8);
    const int pitch = kWidth * 4;
    std::vector<unsigned char> source = noiseFrame(pitch);
    std::vector<unsigned char> destination(source.size());
    ConvEffect effect;
    effect.setKernel(kernel);
    const TileGrid grid = makeTileGrid(&effect, workers, false);
    for (auto _ : state) {
        runTiled(grid, TiledFrame{source.data(), destination.data(), kWidth, kHeight, pitch, tplugin::kBufferRGBA8});
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(source.size()));
}

void BM_ConvEffect3x3_8Tiles(benchmark::State& state) { runConvolution(state, ConvKernel(kBox, 3, 9, 0), 8); }
void BM_ConvEffect3x3_OneThread(benchmark::State& state) { runConvolution(state, ConvKernel(kBox, 3, 9, 0), 1); }
void BM_ConvEffect3x3Laplacian_8Tiles(benchmark::State& state) { runConvolution(state, ConvKernel(), 8); }
void BM_ConvEffect5x5Sharpen_8Tiles(benchmark::State& state)
{
    runConvolution(state, ConvKernel(kSharpen5, 5, 5, 0), 8);
}

// Weights adding up past 64 (a sharpen with centre 60) no longer fit 16-bit lanes.
void BM_ConvEffect5x5HeavySharpen_8Tiles(benchmark::State& state)
{
    static const int kHeavy[25] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 60,
                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    runConvolution(state, ConvKernel(kHeavy, 5, 36, 0), 8);
}

// In place, as on an off-screen surface: the pixels are computed one after the other.
void BM_ConvEffect3x3InPlace_OneThread(benchmark::State& state)
{
    const int pitch = kWidth * 4;
    std::vector<unsigned char> frame = noiseFrame(pitch);
    ConvEffect effect;
    effect.setKernel(ConvKernel(kBox, 3, 9, 0));
    effect.setChannels(false, false, false, true);
    for (auto _ : state) {
        EffectRegion region(TiledFrame{frame.data(), frame.data(), kWidth, kHeight, pitch, tplugin::kBufferRGBA8});
        effect.apply(region);
        benchmark::ClobberMemory();
    }
}

void BM_DeinterlaceInterpolate_4Strips(benchmark::State& state)
{
    lxbench::ScopedWorkerService service(8);
    const int pitch = kWidth * 3;
    std::vector<unsigned char> frame = noiseFrame(pitch);
    DeinterlaceEffect effect;
    effect.setMode(Interpolate);
    effect.setFieldFlag(true);
    const TileGrid grid = makeTileGrid(&effect, 4, true);
    for (auto _ : state) {
        runTiled(grid, TiledFrame{frame.data(), frame.data(), kWidth, kHeight, pitch, tplugin::kBufferRGB8});
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_ConvEffect3x3_8Tiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvEffect3x3_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvEffect3x3Laplacian_8Tiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvEffect5x5Sharpen_8Tiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvEffect5x5HeavySharpen_8Tiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvEffect3x3InPlace_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeinterlaceInterpolate_4Strips)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
