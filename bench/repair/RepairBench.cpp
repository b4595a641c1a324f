// Whole 1920x1080 frames of the pixel repair plug-ins through the stand-in host (pre-fill,
// views, conversions included). BM_CopyThrough is the same host work around a plug-in
// that only copies: subtract it for the plug-in's own share.
//
// The face blur's cost grows with its region and its working scale: BM_BlurFace/0 is a
// new effect's settings (240 x 400 region at scale 0.5, two passes), /1 high quality with
// high blur (scale 1, five passes), /2 the costliest page settings (size 30, aspect 0:
// 480 x 480 at scale 0.6 in high quality, five passes, eight copies at maximum security).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lxhost/EffectSession.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostSource.h"
#include "lxhost/PluginLibrary.h"

using namespace lxhost;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Seeded noise over a ramp: every byte varies.
Picture benchPicture()
{
    Picture p(kWidth, kHeight, false);
    std::mt19937 random(7);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* px = p.row8(y) + x * 4;
            const int base = (x * 255) / kWidth;
            for (int b = 0; b < 3; ++b)
                px[b] = static_cast<uint8_t>((base + static_cast<int>(random() % 48) + b * 40) & 0xFF);
            px[3] = 255;
        }
    return p;
}

class StillClip : public FrameProvider {
public:
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    int length() const override { return 1000000; }
    std::wstring name() const override { return L"bench still"; }
    bool progressive() const override { return true; }
    Picture frame(int) override
    {
        static const Picture still = benchPicture();
        return still;
    }
};

struct Setting {
    const wchar_t* key;
    float value; // bools as 0 / 1
    bool isBool;
};

struct Rig {
    Rig(const char* plugin, const std::vector<Setting>& settings)
        : environment(HostEnvironment::defaultWorkerCount(), quietLog())
    {
        library = PluginLibrary::load(plugin);
        cPtr<HostSource> clip(
            new HostSource(std::make_unique<StillClip>(), ClipTiming(), clock, environment.sharedLog()));
        session = std::make_unique<EffectSession>(environment, library->identity(), clip, clock);
        session->buildPage();
        for (const Setting& s : settings) {
            if (s.isBool)
                session->parameters().setBool(s.key, s.value != 0.0f);
            else
                session->parameters().setFloat(s.key, s.value);
        }
    }
    ~Rig()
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

    HostEnvironment environment;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    std::unique_ptr<PluginLibrary> library;
    std::unique_ptr<EffectSession> session;
};

void renderFrames(benchmark::State& state, const char* plugin, const std::vector<Setting>& settings)
{
    Rig rig(plugin, settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.session->render(1).bytes());
    state.SetItemsProcessed(state.iterations());
}

const std::vector<Setting> kBlurSettings[] = {
    {},
    {{L"Page1W_ToggleHQ", 1, true}, {L"blur3", 1, true}, {L"blur2", 0, true}},
    {{L"Page1W_ToggleHQ", 1, true}, {L"blur3", 1, true}, {L"blur2", 0, true}, {L"maxSec", 1, true},
     {L"noSec", 0, true}, {L"maskSize", 30, false}, {L"maskAspect", 0, false}},
};

// Every pointer on, in the middle of the frame, with both grids full.
std::vector<Setting> allPointersWithFullGrids()
{
    static const std::wstring names[] = {L"Red", L"Yellow", L"Green", L"Blue", L"White", L"Cyan", L"Grey", L"Pink"};
    static std::vector<std::wstring> keys;
    std::vector<Setting> settings;
    if (keys.empty()) {
        for (int i = 0; i < 8; ++i) {
            keys.push_back(names[i] + L".x");
            keys.push_back(names[i] + L".y");
            keys.push_back(std::wstring(L"on") + static_cast<wchar_t>(L'A' + i));
        }
        for (const wchar_t* set : {L"LP", L"RP"})
            for (int n = 1; n <= 15; ++n)
                if (n != 8)
                    keys.push_back(set + std::to_wstring(n));
    }
    for (int i = 0; i < 8; ++i) {
        settings.push_back({keys[3 * i].c_str(), 900.0f + 10.0f * i, false});
        settings.push_back({keys[3 * i + 1].c_str(), 500.0f + 7.0f * i, false});
        settings.push_back({keys[3 * i + 2].c_str(), 1, true});
    }
    for (size_t k = 24; k < keys.size(); ++k)
        settings.push_back({keys[k].c_str(), 1, true});
    return settings;
}

} // namespace

static void BM_BlurFace(benchmark::State& state)
{
    renderFrames(state, LX_BLURFACE_PLUGIN, kBlurSettings[state.range(0)]);
}
BENCHMARK(BM_BlurFace)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_DeadPixel(benchmark::State& state)
{
    renderFrames(state, LX_DEADPIXEL_PLUGIN, allPointersWithFullGrids());
}
BENCHMARK(BM_DeadPixel)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef LX_COPY_PLUGIN
static void BM_CopyThrough(benchmark::State& state) { renderFrames(state, LX_COPY_PLUGIN, {}); }
BENCHMARK(BM_CopyThrough)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK_MAIN();
