// Monochrome: the grey value each radio choice writes into red, green and
// blue, every pixel opaque.
#include "PluginHostTest.h"
#include "MonochromeKeys.h"
#include "KeyAssignment.h"

namespace gputest {
using namespace lxplugintest;
namespace monochrome = allplugins::monochrome;
using lxtest::assign;
namespace {

const char* const kPlugin = "Lumivex_LXgpuMonochrome";

class MonochromeTest : public GpuPluginTest {};

// Modes: 1 Rec. 709, 2 Rec. 601, 3 blue, 4 green, 5 red, 6 mean by 0.3333, else unchanged.
Rgba greyOf(int mode, const Rgba& in)
{
    // Scaled to 0..1 so that the weights give a grey in the same range, which level then turns
    // back into a pixel level.
    const double r = in.r / 255.0, g = in.g / 255.0, b = in.b / 255.0;
    double y = 0.0;
    switch (mode) {
    // Pure red gives 0.2126, about level 54; with the weights of mode 2 it gives 0.299, about
    // level 76.
    case 1: y = 0.2126 * r + 0.7152 * g + 0.0722 * b; break;
    case 2: y = 0.299 * r + 0.587 * g + 0.114 * b; break;
    case 3: y = b; break;
    case 4: y = g; break;
    case 5: y = r; break;
    case 6: y = 0.3333 * r + 0.3333 * g + 0.3333 * b; break;
    // Returns early because there is no single grey value here: the three channels keep their own
    // levels and only alpha is forced to 255.
    default: return {in.r, in.g, in.b, 255};
    }
    const int v = level(y);
    return {v, v, v, 255};
}

// Pure red, white, a mixed colour at half alpha, and a transparent one.
Picture testPicture()
{
    // The pixels tell the modes apart. Pure red separates the weighted modes at about 54, 76 and
    // 85 but gives 0 for both blue and green; the mixed pixel then separates those two with 30
    // against 180.
    Picture p(4, 1, false);
    setPixel(p, 0, 0, {255, 0, 0, 255});
    setPixel(p, 1, 0, {255, 255, 255, 255});
    setPixel(p, 2, 0, {90, 180, 30, 128});
    setPixel(p, 3, 0, {20, 60, 240, 0});
    return p;
}

// Walks row 0 only, which is the whole of the one-row test picture; a taller input would need a
// second loop.
void expectMode(const Picture& input, const Picture& out, int mode)
{
    for (int x = 0; x < input.width(); ++x)
        EXPECT_PIXEL_NEAR(out, x, 0, greyOf(mode, pixelOf(input, x, 0)));
}

struct ChoiceCase {
    const char* name;
    const wchar_t* key; // the radio member turned on through the page; none for the page's first choice
    // The number that greyOf takes. 0 has no case there and so stands for unchanged colours.
    int mode;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class MonochromeChoiceTest : public GpuPluginTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MonochromeChoiceTest, TheChosenGreyGoesIntoEveryChannel)
{
    const Picture input = testPicture();
    EffectSession& s = start(kPlugin, input);
    s.buildPage();
    // A null key leaves the page's own choice in force. Otherwise only the chosen key is assigned,
    // with no call here to turn the first choice off, and the chosen grey is still expected.
    if (GetParam().key)
        set({assign(GetParam().key, "true")});
    expectMode(input, render(), GetParam().mode);
}

// Bypass expects mode 0, so it keeps the colours but still makes the half and fully transparent
// pixels opaque.
INSTANTIATE_TEST_SUITE_P(Choices, MonochromeChoiceTest,
                         ::testing::Values(ChoiceCase{"pageDefault", nullptr, 1}, // the page's first choice, "ITU_R"
                                           ChoiceCase{"CCIR", monochrome::kCcir, 2},
                                           ChoiceCase{"BLUE_ONLY", monochrome::kBlueOnly, 3},
                                           ChoiceCase{"GREEN_ONLY", monochrome::kGreenOnly, 4},
                                           ChoiceCase{"RED_ONLY", monochrome::kRedOnly, 5},
                                           ChoiceCase{"LINEAR", monochrome::kLinear, 6},
                                           ChoiceCase{"bypass", monochrome::kBypass, 0}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(MonochromeTest, LinearWhiteComesOutJustBelowFull)
{
    // 0.9999 x 255 is 254.97: the read-back gives full white (within the level the test allows).
    EffectSession& s = start(kPlugin, flatPicture(2, 2, {255, 255, 255, 255}));
    s.buildPage();
    set({assign(monochrome::kLinear, "true")});
    // One pixel is enough, because the input is flat.
    const Rgba p = pixelOf(render(), 0, 0);
    EXPECT_GE(p.r, 254);
    // Together with the next check this makes all three channels equal exactly, so the tolerance
    // on the level does not let a tint through.
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
}

// Unlike ChoiceCase, a row may hold several keys as true at once or none at all.
struct HeldKeysCase {
    const char* name;
    std::vector<std::string> sets; // values held by the host without a page
    int mode;
};

void PrintTo(const HeldKeysCase& c, std::ostream* os) { *os << c.name; }

class MonochromeHeldKeysTest : public GpuPluginTest, public ::testing::WithParamInterface<HeldKeysCase> {};

// The order meant is the plug-in's, not that of the assignments: "linearAndRed" sets red last and
// still expects the mean, mode 6. The pairs fix CCIR over ITU, green over blue, and linear over
// red.
TEST_P(MonochromeHeldKeysTest, TheLastTrueKeyInOrderWins)
{
    const Picture input = testPicture();
    // No page is built, so no radio default is held. That is why "noneHeld" expects unchanged
    // colours here, while the page default gives mode 1.
    start(kPlugin, input);
    set(GetParam().sets);
    expectMode(input, render(), GetParam().mode);
}

// "bypassAlone" expects the same result as no key at all, which shows that holding bypass as true
// selects no grey.
INSTANTIATE_TEST_SUITE_P(
    Keys, MonochromeHeldKeysTest,
    ::testing::Values(
        HeldKeysCase{"noneHeld", {}, 0},
        HeldKeysCase{"linearAndRed", {assign(monochrome::kLinear, "true"), assign(monochrome::kRedOnly, "true")}, 6},
        HeldKeysCase{"ituAndCcir", {assign(monochrome::kItu, "true"), assign(monochrome::kCcir, "true")}, 2},
        HeldKeysCase{
            "blueAndGreen", {assign(monochrome::kBlueOnly, "true"), assign(monochrome::kGreenOnly, "true")}, 4},
        HeldKeysCase{"bypassAlone", {assign(monochrome::kBypass, "true")}, 0}),
    [](const ::testing::TestParamInfo<HeldKeysCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gputest
