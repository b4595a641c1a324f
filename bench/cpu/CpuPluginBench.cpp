// Speed of the CPU filter plug-ins on 1920x1080 frames.
//
// BM_Own*: the plug-in's own render call, driven the way the host drives it, on bare
// buffers: the result hands out the output pixels directly (8-bit BGRA, and for the
// channel solo a ready 8-bit RGB buffer), so no host conversion is in the figure. The
// call includes the host's copy of the input into the output (one 8 MB memcpy); BM_HostCopy
// is that copy alone, to subtract.
// BM_Session*: whole frames through the stand-in host (pre-fill, views, conversions);
// BM_SessionCopyThrough is the same host work around a plug-in that only copies.
//
//   bench_cpu_plugins --benchmark_filter=Own
// compare_ffmpeg_cpu.sh gives FFmpeg's figures for comparable filters on this machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BenchClips.h"
#include "BenchSession.h"
#include "torvane/cRefCount.h"
#include "tplugin/iImage.h"
#include "tplugin/BufferFormat.h"

using namespace lxhost;

namespace {

constexpr int kWidth = lxbench::kHdWidth;
constexpr int kHeight = lxbench::kHdHeight;

// A still of seeded noise under a smooth ramp, alpha too.
const Picture& benchPicture()
{
    static const Picture still = lxbench::noisyRamp(kWidth, kHeight, 5, false);
    return still;
}

class BareImage : public tplugin::iImage, public torvane::cRefCount {
public:
    BareImage(unsigned char* pixels, int pitch) : m_Pixels(pixels), m_Pitch(pitch) {}
    void getSize(int& width, int& height) override
    {
        width = kWidth;
        height = kHeight;
    }
    int getPitch() override { return m_Pitch; }
    unsigned char* getPixels() override { return m_Pixels; }

private:
    unsigned char* m_Pixels;
    int m_Pitch;
};

// A result over plain buffers: the BGRA output, a separate 8-bit RGB buffer, and the input.
class BareResult : public tplugin::iResult, public torvane::cRefCount {
public:
    explicit BareResult(const Picture& input)
        : m_Input(input.bytes(), input.bytes() + input.byteCount()), m_Output(m_Input.size()),
          m_Rgb(static_cast<size_t>(kWidth) * 3 * kHeight)
    {
        for (size_t i = 0, o = 0; i < m_Input.size(); i += 4, o += 3)
            std::memcpy(&m_Rgb[o], &m_Input[i], 3);
    }
    cPtr<tplugin::iImage> getImage(int format) override
    {
        if (format == tplugin::kBufferRGBA8)
            return cPtr<tplugin::iImage>(new BareImage(m_Output.data(), kWidth * 4));
        if (format == tplugin::kBufferRGB8)
            return cPtr<tplugin::iImage>(new BareImage(m_Rgb.data(), kWidth * 3));
        return cPtr<tplugin::iImage>();
    }
    cPtr<tplugin::iFormatInfo> getInfo() override { return cPtr<tplugin::iFormatInfo>(); }
    void copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource>, int) override
    {
        std::memcpy(m_Output.data(), m_Input.data(), m_Output.size());
    }

private:
    std::vector<unsigned char> m_Input;
    std::vector<unsigned char> m_Output;
    std::vector<unsigned char> m_Rgb;
};

// The plug-in in a session over the still, its boolean keys set as a project would hold
// them (no page is built).
struct PluginRig : lxbench::BenchSession {
    PluginRig(const char* plugin, const std::vector<std::pair<const wchar_t*, bool>>& bools)
        : BenchSession(plugin, std::make_unique<lxbench::StillClip>(benchPicture()))
    {
        for (const auto& [key, value] : bools)
            session().parameters().setBool(key, value);
    }
};

// Settings of the three plug-ins as the benchmarks use them.
const std::vector<std::pair<const wchar_t*, bool>> kSharpen3x3 = {
    {L"ProcessAll", true}, {L"strengthD", true}, {L"Page1W_ToggleHQ", false}};
const std::vector<std::pair<const wchar_t*, bool>> kSharpen3x3Fields = {
    {L"ProcessAll", false}, {L"strengthD", true}, {L"Page1W_ToggleHQ", false}};
const std::vector<std::pair<const wchar_t*, bool>> kSharpen5x5 = {
    {L"ProcessAll", true}, {L"strengthD", true}, {L"Page1W_ToggleHQ", true}};
// Strength "1" in high quality: centre 60, whose weights exceed the 16-bit lanes of the
// convolution, so it runs on the exact 32-bit path.
const std::vector<std::pair<const wchar_t*, bool>> kSharpen5x5Mildest = {
    {L"ProcessAll", true}, {L"strengthA", true}, {L"Page1W_ToggleHQ", true}};
const std::vector<std::pair<const wchar_t*, bool>> kSoloRed = {{L"RED_ONLY", true}};
const std::vector<std::pair<const wchar_t*, bool>> kCheckerMedium = {{L"Medium", true}};
const std::vector<std::pair<const wchar_t*, bool>> kCheckerNoSize = {};

void ownRender(benchmark::State& state, const char* plugin, const std::vector<std::pair<const wchar_t*, bool>>& bools)
{
    PluginRig rig(plugin, bools);
    cPtr<BareResult> result(new BareResult(benchPicture()));
    cPtr<tplugin::iTpluginRender> render = rig->renderer();
    render->setParameters(cPtr<tplugin::iParameterSet>(&rig->parameters()));
    render->onSetResult(cPtr<tplugin::iResult>(result));
    cPtr<tplugin::iSourceContext> context(&rig->context());
    for (auto _ : state)
        render->renderFrame(1, 1, 0, context);
    state.SetItemsProcessed(state.iterations());
}

void sessionRender(benchmark::State& state, const char* plugin,
                   const std::vector<std::pair<const wchar_t*, bool>>& bools)
{
    PluginRig rig(plugin, bools);
    rig.renderEachIteration(state);
}

} // namespace

static void BM_HostCopy(benchmark::State& state)
{
    const Picture& input = benchPicture();
    std::vector<unsigned char> output(input.byteCount());
    for (auto _ : state) {
        std::memcpy(output.data(), input.bytes(), output.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HostCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_OwnSharpen3x3(benchmark::State& s) { ownRender(s, LX_SHARPEN_PLUGIN, kSharpen3x3); }
static void BM_OwnSharpen3x3Fields(benchmark::State& s) { ownRender(s, LX_SHARPEN_PLUGIN, kSharpen3x3Fields); }
static void BM_OwnSharpen5x5(benchmark::State& s) { ownRender(s, LX_SHARPEN_PLUGIN, kSharpen5x5); }
static void BM_OwnSharpen5x5Mildest(benchmark::State& s) { ownRender(s, LX_SHARPEN_PLUGIN, kSharpen5x5Mildest); }
static void BM_OwnSoloRGB(benchmark::State& s) { ownRender(s, LX_SOLORGB_PLUGIN, kSoloRed); }
static void BM_OwnChecker4kMedium(benchmark::State& s) { ownRender(s, LX_CHECKER4K_PLUGIN, kCheckerMedium); }
static void BM_OwnChecker4kNoSize(benchmark::State& s) { ownRender(s, LX_CHECKER4K_PLUGIN, kCheckerNoSize); }
BENCHMARK(BM_OwnSharpen3x3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnSharpen3x3Fields)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnSharpen5x5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnSharpen5x5Mildest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnSoloRGB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnChecker4kMedium)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnChecker4kNoSize)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SessionSharpen3x3(benchmark::State& s) { sessionRender(s, LX_SHARPEN_PLUGIN, kSharpen3x3); }
static void BM_SessionSoloRGB(benchmark::State& s) { sessionRender(s, LX_SOLORGB_PLUGIN, kSoloRed); }
static void BM_SessionChecker4k(benchmark::State& s) { sessionRender(s, LX_CHECKER4K_PLUGIN, kCheckerMedium); }
BENCHMARK(BM_SessionSharpen3x3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SessionSoloRGB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SessionChecker4k)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef LX_COPY_PLUGIN
static void BM_SessionCopyThrough(benchmark::State& s) { sessionRender(s, LX_COPY_PLUGIN, {}); }
BENCHMARK(BM_SessionCopyThrough)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK_MAIN();
