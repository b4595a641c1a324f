// Scanlines: the logo of its info page, and the row factor 1 - sin(t x lines x 6) /
// (11 - strength) on flat pictures, t being the row centre's height from the top (0) to the
// bottom (1).
#include <cmath>

#include "PluginHostTest.h"
#include "ScanlinesKeys.h"
#include "KeyAssignment.h"

namespace gputest {
using namespace lxplugintest;
namespace scanlines = allplugins::scanlines;
using lxtest::assign;
namespace {

class ScanlinesTest : public GpuPluginTest {};

TEST_F(ScanlinesTest, InfoPageShowsTheLogo)
{
    EffectSession& s = start("Lumivex_LXgpuScanlines", flatPicture(8, 4, {0, 0, 0, 255}));
    s.buildPage();
    // The logo fills the top-left 3 x 1 units of the black info page.
    const Picture info = s.page().boxWidget(L"Page2W")->pixels();
    int lit = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const Rgba p = pixelOf(info, x, y);
            lit += (p.r + p.g + p.b) > 0;
        }
    EXPECT_GT(lit, 0);
}

struct ScanlineCase {
    float lines;
    float strength;
    int grey;
    int alpha;
    int height;
};

void PrintTo(const ScanlineCase& c, std::ostream* os)
{
    *os << "lines " << c.lines << " strength " << c.strength << " grey " << c.grey << " alpha " << c.alpha;
}

// The Part's row factor, independently of the shader.
double rowFactor(int row, int height, double lines, double strength)
{
    const double t = (row + 0.5) / height;
    return 1.0 - std::sin(t * lines * 6.0) / (11.0 - strength);
}

class ScanlinesRowTest : public GpuPluginTest, public ::testing::WithParamInterface<ScanlineCase> {};

TEST_P(ScanlinesRowTest, EveryRowIsTheInputTimesItsFactorAndOpaque)
{
    const ScanlineCase& c = GetParam();
    EffectSession& s = start("Lumivex_LXgpuScanlines", flatPicture(2, c.height, {c.grey, c.grey, c.grey, c.alpha}));
    s.buildPage();
    set({assign(scanlines::kLines, number(c.lines)), assign(scanlines::kStrength, number(c.strength))});
    const Picture out = render();
    for (int y = 0; y < c.height; ++y) {
        const int want = level(c.grey / 255.0 * rowFactor(y, c.height, c.lines, c.strength));
        for (int x = 0; x < 2; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, (Rgba{want, want, want, 255}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanlinesRowTest,
                         ::testing::Values(ScanlineCase{10, 9, 128, 255, 480}, // deepest, fewest lines
                                           ScanlineCase{100, 1, 200, 128, 64}, // page defaults, half alpha in
                                           ScanlineCase{400, 0, 250, 255, 96}, // brightest rows clip at white
                                           ScanlineCase{37.5f, 4.5f, 90, 0, 40}));

TEST_F(ScanlinesTest, LinesTenStrengthNineGiveAboutNineAndAHalfPeriodsDownToHalfBrightness)
{
    const int height = 480;
    EffectSession& s = start("Lumivex_LXgpuScanlines", flatPicture(1, height, {200, 200, 200, 255}));
    s.buildPage();
    set({assign(scanlines::kLines, "10"), assign(scanlines::kStrength, "9")});
    const Picture out = render();
    int darkest = 255, brightest = 0, darkBands = 0;
    bool inDark = false;
    for (int y = 0; y < height; ++y) {
        const int v = pixelOf(out, 0, y).g;
        darkest = std::min(darkest, v);
        brightest = std::max(brightest, v);
        // A dark band: rows below the input level.
        const bool dark = v < 200 - 2;
        darkBands += dark && !inDark;
        inDark = dark;
    }
    // 60 radians over the height: 9.5 periods, of which the first starts bright.
    EXPECT_EQ(darkBands, 10);
    EXPECT_NEAR(darkest, 100, 1); // factor 0.5
    EXPECT_EQ(brightest, 255);    // factor 1.5 clips
}

} // namespace
} // namespace gputest
