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
#include <string>
#include <vector>

#include "BenchClips.h"
#include "BenchSession.h"

namespace {

struct Setting {
    const wchar_t* key;
    float value; // bools as 0 / 1
    bool isBool;
};

// A session over a still of seeded noise on a ramp (every byte varies), its page built,
// then the settings.
void renderFrames(benchmark::State& state, const char* plugin, const std::vector<Setting>& settings)
{
    static const lxhost::Picture still = lxbench::noisyRamp(lxbench::kHdWidth, lxbench::kHdHeight, 7, true);
    lxbench::BenchSession host(plugin, std::make_unique<lxbench::StillClip>(still));
    host.buildPage();
    for (const Setting& s : settings) {
        if (s.isBool)
            host->parameters().setBool(s.key, s.value != 0.0f);
        else
            host->parameters().setFloat(s.key, s.value);
    }
    host.renderEachIteration(state);
}

const std::vector<Setting> kBlurSettings[] = {
    {},
    {{L"Page1W_ToggleHQ", 1, true}, {L"blur3", 1, true}, {L"blur2", 0, true}},
    {{L"Page1W_ToggleHQ", 1, true},
     {L"blur3", 1, true},
     {L"blur2", 0, true},
     {L"maxSec", 1, true},
     {L"noSec", 0, true},
     {L"maskSize", 30, false},
     {L"maskAspect", 0, false}},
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
