// The counter's drawing of one 1920 x 1080 frame, in-process: direct ("fast") and layered ("good"), with the
// settings page's defaults and with every part of the styling on; beside one plain line of text the same size.
//   bench_styledtext
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "CounterRenderer.h"
#include "lx2d/lx2d.h"
#include "lxhost/ParameterStore.h"
#include "ProjectFonts.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

using torvane::cColour;

// The values the counter's settings page starts with.
void pageDefaults(tplugin::iParameterSet& p)
{
    p.setString(L"Text", L"$~ profit");
    p.setFloat(L"Counter", 9575000.0f);
    p.setFloat(L"fade", 100.0f);
    p.setBool(L"decimalPoint", true);
    p.setBool(L"convOn1", true);
    for (const wchar_t* key : {L"thousands", L"noFormat", L"convOn2", L"convOn3", L"convOn4"})
        p.setBool(key, false);
    p.setFloat(L"FontHeight", 50.0f);
    p.setFloat(L"Aspect", 1.0f);
    p.setFloat(L"padNumbers", 6.0f);
    p.setFloat(L"TextPosition.x", -300.0f);
    p.setFloat(L"TextPosition.y", 100.0f);
    p.setFloat(L"TextShadow.x", -250.0f);
    p.setFloat(L"TextShadow.y", 105.0f);
    p.setFloat(L"BoxShadow.x", -200.0f);
    p.setFloat(L"BoxShadow.y", 115.0f);
    p.setColour(L"TextColor", cColour(0.7f, 0.7f, 0.7f));
    p.setColour(L"ShadowColor", cColour(0, 0, 0));
    p.setColour(L"BorderColor", cColour(0, 0, 0));
    p.setColour(L"GlowColor", cColour(0.3f, 0.3f, 1));
    p.setFloat(L"BorderWidth", 8.0f);
    p.setFloat(L"faceGradAngle", 50.0f);
    p.setFloat(L"faceGradWid", 50.0f);
    p.setFloat(L"faceGradOpac", 100.0f);
    p.setFloat(L"faceGradReps", 5.0f);
    p.setColour(L"BoxColor1", cColour(0, 0, 0.5f));
    p.setColour(L"BoxColor2", cColour(0.1f, 1, 1));
    p.setBool(L"gradStyle1", true);
    p.setFloat(L"gradAngle", 60.0f);
    p.setFloat(L"radius", 20.0f);
    p.setFloat(L"boxGradAngle", 90.0f);
    p.setFloat(L"boxGradWid", 50.0f);
    p.setFloat(L"boxGradOpac", 100.0f);
    p.setFloat(L"borderGradAngle", 45.0f);
    p.setFloat(L"borderGradWid", 25.0f);
    p.setFloat(L"borderGradOpac", 100.0f);
    p.setFloat(L"borderGradReps", 5.0f);
    p.setColour(L"BoxColor3", cColour(0.55f, 0.35f, 0.25f));
    p.setFloat(L"boxLineW", 2.0f);
    p.setColour(L"BoxShadowColor", cColour(0, 0, 0));
}

// Every part on: box with gradient, sheen band, border and shadow, outline with glow and sheen, face sheen, and
// in the layered mode all four filter passes.
void everything(tplugin::iParameterSet& p)
{
    for (const wchar_t* key : {L"tBoxON", L"tBoxBorderON", L"tBoxShadowON", L"tOutlineON", L"faceGradON",
                               L"borderGradON", L"gradON", L"boxGradON", L"convOn4"})
        p.setBool(key, true);
    p.setFloat(L"BorderGlow", 6.0f);
}

std::vector<std::uint8_t> ramp()
{
    std::vector<std::uint8_t> frame(std::size_t(kWidth) * kHeight * 4);
    std::mt19937 random(1);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = (i & 3) == 3 ? 255 : std::uint8_t((i / 4 % kWidth) * 255 / kWidth ^ (random() & 15));
    return frame;
}

// Arguments: direct (1) or layered (0); page defaults (0) or everything on (1).
void BM_CounterFrame(benchmark::State& state)
{
    torvane::cPtr<lxhost::ParameterStore> store(new lxhost::ParameterStore());
    pageDefaults(*store);
    if (state.range(1))
        everything(*store);
    store->setBool(L"quality", state.range(0) == 1);
    std::vector<std::uint8_t> frame = ramp();
    for (auto _ : state) {
        lx2d::Bitmap bitmap(kWidth, kHeight, kWidth * 4, lx2d::PixelFormat32bppARGB, frame.data());
        lx2d::Graphics graphics(&bitmap);
        allplugins::CounterRenderer renderer;
        renderer.setParameters(store);
        renderer.setSize(kWidth, kHeight);
        renderer.render2D(&graphics);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_CounterFrame)
    ->ArgNames({"direct", "everything"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// The same text in the same size as one plain line: what the styling adds to drawing the glyphs.
void BM_PlainLine(benchmark::State& state)
{
    std::vector<std::uint8_t> frame = ramp();
    const lx2d::Font font(L"Times New Roman", 93.0f, lx2d::FontStyleRegular, lx2d::UnitPixel);
    const lx2d::SolidBrush grey(lx2d::Color(255, 178, 178, 178));
    for (auto _ : state) {
        lx2d::Bitmap bitmap(kWidth, kHeight, kWidth * 4, lx2d::PixelFormat32bppARGB, frame.data());
        lx2d::Graphics graphics(&bitmap);
        graphics.DrawString(L" $ 95,750.00 profit ", -1, &font, lx2d::PointF(660.0f, 546.25f), &grey);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_PlainLine)->Unit(benchmark::kMillisecond);

} // namespace

// The project's fonts, as the tests and the host use them.
int main(int argc, char** argv) { return lxbench::runWithProjectFonts(argc, argv); }
