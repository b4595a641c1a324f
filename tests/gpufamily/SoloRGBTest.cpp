// GPU channel solo: the channel each choice shows as grey (red before green
// before blue when several are held), every pixel opaque.
#include "PluginHostTest.h"
#include "GpuSoloRGBKeys.h"
#include "KeyAssignment.h"

namespace gputest {
using namespace lxplugintest;
namespace gpusolorgb = allplugins::gpusolorgb;
using lxtest::assign;
namespace {

const char* const kPlugin = "Lumivex_LXgpuSoloRGB";

class SoloRGBTest : public GpuPluginTest {};

// 3 blue, 4 green, 5 red, else unchanged.
Rgba soloOf(int mode, const Rgba& in)
{
    // Mode 0, used for bypass and for nothing held, takes the default branch. Alpha is 255 in each
    // branch, so the input's alpha never reaches the expected pixel.
    switch (mode) {
    case 3: return {in.b, in.b, in.b, 255};
    case 4: return {in.g, in.g, in.g, 255};
    case 5: return {in.r, in.r, in.r, 255};
    default: return {in.r, in.g, in.b, 255};
    }
}

// (0.3, 0.2, 0.1), a grey at half alpha, a saturated colour and a transparent one.
Picture testPicture()
{
    Picture p(4, 1, false);
    setPixel(p, 0, 0, {77, 51, 26, 255});
    setPixel(p, 1, 0, {140, 140, 140, 128});
    setPixel(p, 2, 0, {250, 10, 130, 255});
    // Colour under zero alpha still counts: mode 3 expects {90, 90, 90, 255} here, not black.
    setPixel(p, 3, 0, {5, 200, 90, 0});
    return p;
}

struct SoloCase {
    const char* name;
    bool page; // through the page (one radio member on) or values held without a page
    std::vector<std::string> sets;
    // Selects the expected result in soloOf only; the plug-in is driven by page and sets.
    int mode;
};

// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const SoloCase& c, std::ostream* os) { *os << c.name; }

class SoloRGBChoiceTest : public GpuPluginTest, public ::testing::WithParamInterface<SoloCase> {};

TEST_P(SoloRGBChoiceTest, TheChosenChannelGoesIntoEveryChannel)
{
    const SoloCase& c = GetParam();
    const Picture input = testPicture();
    start(kPlugin, input, c.page, c.sets);
    const Picture out = render();
    // The picture is one row high, so x alone covers it. For mode 5 the third pixel, {250, 10,
    // 130, 255}, must come out as {250, 250, 250, 255}.
    for (int x = 0; x < input.width(); ++x)
        EXPECT_PIXEL_NEAR(out, x, 0, soloOf(c.mode, pixelOf(input, x, 0)));
}

// The page cases set one key on top of the default blue, so "bypass" also checks that this default
// no longer tints the result. The cases without a page can hold several keys at once, which is
// what exposes the precedence. The names become part of the test names, so they must stay unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Choices, SoloRGBChoiceTest,
    ::testing::Values(SoloCase{"pageDefaultBlue", true, {}, 3},
                      SoloCase{"green", true, {assign(gpusolorgb::kGreenOnly, "true")}, 4},
                      SoloCase{"red", true, {assign(gpusolorgb::kRedOnly, "true")}, 5},
                      SoloCase{"bypass", true, {assign(gpusolorgb::kBypass, "true")}, 0},
                      SoloCase{"noneHeld", false, {}, 0},
                      SoloCase{"greenAndRedGiveRed",
                               false,
                               {assign(gpusolorgb::kGreenOnly, "true"), assign(gpusolorgb::kRedOnly, "true")},
                               5},
                      SoloCase{"blueAndGreenGiveGreen",
                               false,
                               {assign(gpusolorgb::kBlueOnly, "true"), assign(gpusolorgb::kGreenOnly, "true")},
                               4},
                      SoloCase{"allThreeGiveRed",
                               false,
                               {assign(gpusolorgb::kBlueOnly, "true"), assign(gpusolorgb::kGreenOnly, "true"),
                                assign(gpusolorgb::kRedOnly, "true")},
                               5}),
    [](const ::testing::TestParamInfo<SoloCase>& info) { return std::string(info.param.name); });

TEST_F(SoloRGBTest, AGreyPictureComesOutUnchangedForEveryChoice)
{
    // With red, green and blue all 97, picking any channel or none gives the same grey, so one
    // expectation serves all four keys.
    for (const wchar_t* key :
         {gpusolorgb::kBlueOnly, gpusolorgb::kGreenOnly, gpusolorgb::kRedOnly, gpusolorgb::kBypass}) {
        SCOPED_TRACE(assign(key, "true"));
        EffectSession& s = start(kPlugin, flatPicture(3, 2, {97, 97, 97, 128}));
        s.buildPage();
        set({assign(key, "true")});
        const Picture out = render();
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_PIXEL_NEAR(out, x, y, (Rgba{97, 97, 97, 255}));
        // Each key gets a fresh start: the session is dropped first, while the library is still
        // held, and the next round calls start again.
        session.reset();
        library.reset();
    }
}

} // namespace
} // namespace gputest
