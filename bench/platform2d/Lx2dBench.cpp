// Per-frame costs of the 2-D drawing layer on 1920 x 1080 frames, beside a plain copy of the same frame.
//   bench_lx2d
// Bytes per second count the frame once (what a single pass over it moves), so the linear passes compare
// directly with BM_Memcpy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <random>
#include <vector>

#include <lx2d/lx2d.h>
#include "ProjectFonts.h"

using namespace lx2d;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::vector<std::uint8_t> noiseFrame(int bytesPerPixel, bool opaque)
{
    std::vector<std::uint8_t> frame(std::size_t(kWidth) * kHeight * bytesPerPixel);
    std::mt19937 random(1);
    for (auto& b : frame)
        b = std::uint8_t(random());
    if (opaque && bytesPerPixel == 4)
        for (std::size_t i = 3; i < frame.size(); i += 4)
            frame[i] = 255;
    return frame;
}

void BM_Memcpy(benchmark::State& state)
{
    const int bpp = int(state.range(0));
    std::vector<std::uint8_t> src = noiseFrame(bpp, true), dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(src.size()));
}
BENCHMARK(BM_Memcpy)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The frame pipeline's wrapping of the host buffer and its clear.
void BM_WrapAndClear(benchmark::State& state)
{
    const PixelFormat format = state.range(0) == 8 ? PixelFormat64bppARGB : PixelFormat32bppARGB;
    const int bpp = GetPixelFormatSize(format);
    std::vector<std::uint8_t> frame = noiseFrame(bpp, true);
    for (auto _ : state) {
        Bitmap bitmap(kWidth, kHeight, kWidth * bpp, format, frame.data());
        Graphics graphics(&bitmap);
        graphics.Clear(Color(128, 0, 0, 0));
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(frame.size()));
}
BENCHMARK(BM_WrapAndClear)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// A held frame drawn over the output at half opacity through a colour matrix.
void BM_DrawImageOpacity(benchmark::State& state)
{
    const PixelFormat format = state.range(0) == 8 ? PixelFormat64bppARGB : PixelFormat32bppARGB;
    const int bpp = GetPixelFormatSize(format);
    std::vector<std::uint8_t> source = noiseFrame(bpp, true), output = noiseFrame(bpp, true);
    if (format == PixelFormat64bppARGB)
        for (std::size_t i = 6; i < source.size(); i += 8)
            source[i] = source[i + 1] = output[i] = output[i + 1] = 0xFF;
    Bitmap held(kWidth, kHeight, kWidth * bpp, format, source.data());
    ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i)
        matrix.m[i][i] = 1.0f;
    matrix.m[3][3] = 0.5f;
    ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix, ColorMatrixFlagsDefault, ColorAdjustTypeBitmap);
    for (auto _ : state) {
        Bitmap bitmap(kWidth, kHeight, kWidth * bpp, format, output.data());
        Graphics graphics(&bitmap);
        graphics.DrawImage(&held, Rect(0, 0, kWidth, kHeight), 0, 0, kWidth, kHeight, UnitPixel, &attributes);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(output.size()));
}
BENCHMARK(BM_DrawImageOpacity)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// Three passes of a 3 x 3 box blur over the alpha bytes of a frame, through LockBits (the soft-shadow surface):
// each pass sums rows of three horizontally, then columns of three, and divides by nine.
void BM_AlphaBlur3PassLockBits(benchmark::State& state)
{
    std::vector<std::uint8_t> frame = noiseFrame(4, false);
    Bitmap bitmap(kWidth, kHeight, kWidth * 4, PixelFormat32bppARGB, frame.data());
    std::vector<std::uint16_t> rowSums(std::size_t(kWidth) * kHeight);
    for (auto _ : state) {
        BitmapData data;
        bitmap.LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data);
        auto* base = static_cast<std::uint8_t*>(data.Scan0);
        for (int pass = 0; pass < 3; ++pass) {
            for (int y = 0; y < kHeight; ++y) {
                const std::uint8_t* a = base + std::ptrdiff_t(y) * data.Stride + 3;
                std::uint16_t* sums = &rowSums[std::size_t(y) * kWidth];
                sums[0] = std::uint16_t(2 * a[0] + a[4]);
                for (int x = 1; x + 1 < kWidth; ++x)
                    sums[x] = std::uint16_t(a[4 * (x - 1)] + a[4 * x] + a[4 * (x + 1)]);
                sums[kWidth - 1] = std::uint16_t(a[4 * (kWidth - 2)] + 2 * a[4 * (kWidth - 1)]);
            }
            for (int y = 0; y < kHeight; ++y) {
                const std::uint16_t* above = &rowSums[std::size_t(y > 0 ? y - 1 : y) * kWidth];
                const std::uint16_t* at = &rowSums[std::size_t(y) * kWidth];
                const std::uint16_t* below = &rowSums[std::size_t(y + 1 < kHeight ? y + 1 : y) * kWidth];
                std::uint8_t* out = base + std::ptrdiff_t(y) * data.Stride + 3;
                for (int x = 0; x < kWidth; ++x)
                    out[4 * x] = std::uint8_t((above[x] + at[x] + below[x]) / 9u);
            }
        }
        bitmap.UnlockBits(&data);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(frame.size()) * 3);
}
BENCHMARK(BM_AlphaBlur3PassLockBits)->Unit(benchmark::kMillisecond);

// One line of 60-pixel text drawn over the frame: a running time code, a new text every frame (Arg 1), or a
// caption that stays the same from frame to frame (Arg 0), whose coverage the drawing thread keeps.
void BM_TextLine60px(benchmark::State& state)
{
    const bool running = state.range(0) != 0;
    std::vector<std::uint8_t> frame = noiseFrame(4, true);
    const Font font(L"Times New Roman", 60.0f, FontStyleRegular, UnitPixel);
    const SolidBrush white(Color(255, 237, 237, 237));
    int frameNumber = 0;
    wchar_t text[32];
    for (auto _ : state) {
        // A day of frames at 25 a second, so that a text never comes back within a run.
        const int f = running ? frameNumber++ % (24 * 3600 * 25) : 12;
        std::swprintf(text, 32, L"DST. %02d:%02d:%02d:%02d", f / 90000, f / 1500 % 60, f / 25 % 60, f % 25);
        Bitmap bitmap(kWidth, kHeight, kWidth * 4, PixelFormat32bppARGB, frame.data());
        Graphics graphics(&bitmap);
        graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
        graphics.DrawString(text, -1, &font, PointF(760.0f, 900.0f), &white);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_TextLine60px)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// The project's fonts, as the tests and the host use them.
int main(int argc, char** argv) { return lxbench::runWithProjectFonts(argc, argv); }
