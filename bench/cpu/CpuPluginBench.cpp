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
#include <random>
#include <string>
#include <vector>

#include "lxhost/EffectSession.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostSource.h"
#include "lxhost/PluginLibrary.h"
#include "torvane/cRefCount.h"
#include "tplugin/iImage.h"

using namespace lxhost;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A still of seeded noise under a smooth ramp: every byte varies, nothing is flat.
Picture benchPicture()
{
    Picture p(kWidth, kHeight, false);
    std::mt19937 random(5);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* px = p.row8(y) + x * 4;
            const int base = (x * 255) / kWidth;
            for (int b = 0; b < 4; ++b)
                px[b] = static_cast<uint8_t>((base + static_cast<int>(random() % 48) + b * 40) & 0xFF);
        }
    return p;
}

class StillClip : public FrameProvider {
public:
    explicit StillClip(const Picture& picture) : m_Picture(picture) {}
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    int length() const override { return 1000000; }
    std::wstring name() const override { return L"bench still"; }
    bool progressive() const override { return true; }
    Picture frame(int) override { return m_Picture; }

private:
    Picture m_Picture;
};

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
        if (format == 256)
            return cPtr<tplugin::iImage>(new BareImage(m_Output.data(), kWidth * 4));
        if (format == 0)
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

struct PluginRig {
    explicit PluginRig(const char* plugin, const std::vector<std::pair<const wchar_t*, bool>>& bools)
        : environment(HostEnvironment::defaultWorkerCount(), quietLog())
    {
        library = PluginLibrary::load(plugin);
        cPtr<HostSource> clip(new HostSource(std::make_unique<StillClip>(picture()), ClipTiming(), clock,
                                             environment.sharedLog()));
        session = std::make_unique<EffectSession>(environment, library->identity(), clip, clock);
        for (const auto& [key, value] : bools)
            session->parameters().setBool(key, value);
    }
    ~PluginRig()
    {
        session.reset();
        library.reset();
    }
    static std::shared_ptr<HostLog> quietLog()
    {
        auto log = std::make_shared<HostLog>();
        log->setCapture(true, true);
        return log;
    }
    static const Picture& picture()
    {
        static const Picture still = benchPicture();
        return still;
    }

    HostEnvironment environment;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    std::unique_ptr<PluginLibrary> library;
    std::unique_ptr<EffectSession> session;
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
    cPtr<BareResult> result(new BareResult(PluginRig::picture()));
    cPtr<tplugin::iTpluginRender> render = rig.session->renderer();
    render->setParameters(cPtr<tplugin::iParameterSet>(&rig.session->parameters()));
    render->onSetResult(cPtr<tplugin::iResult>(result));
    cPtr<tplugin::iSourceContext> context(&rig.session->context());
    for (auto _ : state)
        render->renderFrame(1, 1, 0, context);
    state.SetItemsProcessed(state.iterations());
}

void sessionRender(benchmark::State& state, const char* plugin,
                   const std::vector<std::pair<const wchar_t*, bool>>& bools)
{
    PluginRig rig(plugin, bools);
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.session->render(1).bytes());
    state.SetItemsProcessed(state.iterations());
}

} // namespace

static void BM_HostCopy(benchmark::State& state)
{
    const Picture& input = PluginRig::picture();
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
