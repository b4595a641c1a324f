// Frames of the glass bevel rendered by `lxhost render` on a 64 x 48 picture fed as raw
// BGRA: a pane from (8, 40) to (56, 8) with a bevel of 8 pixels. Expected values come from
// the effect's formulas: the clear centre is the input, the outside transparent, the top
// strip shaded from C at its outer edge to C / 2 at its inner one, and the double image
// of mode 3 blended over it as S x 1 + D x (1 - S).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlassBevelKeys.h"
#include "KeyAssignment.h"
#include "LxhostRunner.h"
#include "ui/XYControl.h"

namespace {
namespace glassbevel = allplugins::glassbevel;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;
using lxtest::assign;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
// The pane: corners (8, 40) and (56, 8), inner handle at x 48.
constexpr int kLeft = 8, kRight = 56, kTop = 8, kBottom = 40, kBevel = 8;

struct Bgra {
    int b, g, r, a;
};

using Painter = Bgra (*)(int x, int y);

// A picture whose samples differ from pixel to pixel, so that a shifted or mirrored
// texture shows.
Bgra pattern(int x, int y) { return Bgra{4 * x, 5 * y, 2 * x + 3 * y, 255}; }
Bgra solid(int, int) { return Bgra{50, 100, 200, 255}; }

std::string rawFrames(Painter paint, int frames)
{
    std::string bytes;
    for (int n = 0; n < frames; ++n)
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Bgra p = paint(x, y);
                bytes += {static_cast<char>(p.b), static_cast<char>(p.g), static_cast<char>(p.r),
                          static_cast<char>(p.a)};
            }
    return bytes;
}

// The pane's corners and inner handle, set last so that no corner's coupling moves it.
std::vector<std::string> paneSettings()
{
    return {assign(xyPadXKey(glassbevel::kBottomLeftPad), std::to_string(kLeft)),
            assign(xyPadYKey(glassbevel::kBottomLeftPad), std::to_string(kBottom)),
            assign(xyPadXKey(glassbevel::kTopRightPad), std::to_string(kRight)),
            assign(xyPadYKey(glassbevel::kTopRightPad), std::to_string(kTop)),
            assign(xyPadXKey(glassbevel::kInnerEdgePad), std::to_string(kRight - kBevel))};
}

// No displacement and no second image: the strips show the picture where it is.
std::vector<std::string> plainBevel()
{
    return {assign(glassbevel::kSquash, "0"), assign(glassbevel::kSlice, "0"), assign(glassbevel::kBend, "0"),
            assign(glassbevel::kSingleImage, "1")};
}

struct Rendered {
    int status = -1;
    std::vector<Bgra> pixels; // every frame, row by row from the top
    std::string log;

    Bgra at(int x, int y, int frame = 0) const { return pixels[(frame * kHeight + y) * kWidth + x]; }
};

// The pane's settings come first, then the test's.
Rendered render(Painter paint, const std::vector<std::string>& sets, int frames = 1)
{
    std::vector<std::string> arguments{"render",   "Lumivex_LXGlassBevel",        "--input",  "-", "--size", "64x48",
                                       "--frames", "1-" + std::to_string(frames), "--output", "-"};
    std::vector<std::string> all = paneSettings();
    all.insert(all.end(), sets.begin(), sets.end());
    for (const std::string& set : all)
        arguments.insert(arguments.end(), {"--set", set});
    // With the information lines, which a test counts (and counts absent).
    const lxtest::LxhostRun run =
        lxtest::LxhostRunner().withEnvironment("LX_LOG", "info").run(arguments, rawFrames(paint, frames));
    Rendered r{run.status, {}, run.err};
    const auto* bytes = reinterpret_cast<const uint8_t*>(run.out.data());
    for (size_t i = 0; i + 3 < run.out.size(); i += 4)
        r.pixels.push_back(Bgra{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(r.pixels.size(), static_cast<size_t>(frames * kWidth * kHeight)) << run.err;
    return r;
}

bool insidePane(int x, int y) { return x >= kLeft && x < kRight && y >= kTop && y < kBottom; }
bool insideCentre(int x, int y)
{
    return x >= kLeft + kBevel && x < kRight - kBevel && y >= kTop + kBevel && y < kBottom - kBevel;
}

// Every setting that adds to the strips at once (highlight, double image, displacement)
// leaves the centre as the input and the outside transparent.
TEST(GlassBevelRender, TheCentreIsTheInputAndTheOutsideTransparent)
{
    const Rendered out = render(pattern, {assign(glassbevel::kHighlight, "1"), assign(glassbevel::kTint, "1,0,0"),
                                          assign(glassbevel::kDoubleImageMode3, "1")});
    ASSERT_FALSE(HasFailure());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Bgra got = out.at(x, y);
            if (insideCentre(x, y)) {
                const Bgra want = pattern(x, y);
                ASSERT_TRUE(got.b == want.b && got.g == want.g && got.r == want.r && got.a == want.a)
                    << "centre pixel " << x << "," << y << " is " << got.b << "," << got.g << "," << got.r << ","
                    << got.a;
            } else if (!insidePane(x, y)) {
                ASSERT_TRUE(got.b == 0 && got.g == 0 && got.r == 0 && got.a == 0)
                    << "outside pixel " << x << "," << y << " is " << got.b << "," << got.g << "," << got.r << ","
                    << got.a;
            }
        }
}

// The strip colour at a depth s (0 at the outer edge, 1 at the inner one) of the top strip:
// C = (0.9 - d, 0.95 - d, 1 - d) falling linearly to C / 2, d = (100 - drk) / 100, times
// the picture.
struct Shading {
    double red, green, blue;
};
Shading topStripFactors(double drk, double s)
{
    const double d = (100.0 - drk) / 100.0;
    const double fall = 1.0 - s / 2.0;
    return Shading{(0.9 - d) * fall, (0.95 - d) * fall, (1.0 - d) * fall};
}

int level(double value) { return static_cast<int>(value * 255.0 + 0.5); }

TEST(GlassBevelRender, TheTopStripIsShadedFromItsOuterToItsInnerEdge)
{
    for (const char* drk : {"85", "50", "99"}) {
        SCOPED_TRACE(std::string("drk ") + drk);
        std::vector<std::string> sets = plainBevel();
        sets.push_back(assign(glassbevel::kBevelBrightness, drk));
        const Rendered out = render(pattern, sets);
        ASSERT_FALSE(HasFailure());
        for (int x : {20, 32, 43})
            for (int y = kTop; y < kTop + kBevel; ++y) {
                const double s = (y + 0.5 - kTop) / kBevel;
                const Shading f = topStripFactors(std::stod(drk), s);
                const Bgra in = pattern(x, y), got = out.at(x, y);
                EXPECT_NEAR(got.r, level(in.r / 255.0 * f.red), 2) << x << "," << y;
                EXPECT_NEAR(got.g, level(in.g / 255.0 * f.green), 2) << x << "," << y;
                EXPECT_NEAR(got.b, level(in.b / 255.0 * f.blue), 2) << x << "," << y;
                EXPECT_EQ(got.a, 255) << x << "," << y;
            }
    }
}

// On a one-colour picture the second image of the top strip has the first one's colours
// (S = D), so mode 3 gives D + D (1 - D).
TEST(GlassBevelRender, DoubleImageModeThreeBrightensTheTopStrip)
{
    std::vector<std::string> sets = plainBevel();
    sets.push_back(assign(glassbevel::kDoubleImageMode3, "1"));
    const Rendered out = render(solid, sets);
    ASSERT_FALSE(HasFailure());
    const Bgra in = solid(0, 0);
    for (int y = kTop; y < kTop + kBevel; ++y) {
        const Shading f = topStripFactors(85, (y + 0.5 - kTop) / kBevel);
        auto twice = [](double d) { return d * (2.0 - d); };
        const Bgra got = out.at(32, y);
        EXPECT_NEAR(got.r, level(twice(in.r / 255.0 * f.red)), 2) << y;
        EXPECT_NEAR(got.g, level(twice(in.g / 255.0 * f.green)), 2) << y;
        EXPECT_NEAR(got.b, level(twice(in.b / 255.0 * f.blue)), 2) << y;
    }
}

// A vertex of the top highlight quad, from the pane's top-left corner: its colour and alpha.
struct HighlightVertex {
    double x, y;
    double rgb[3];
    double alpha;
};

// What the highlight adds at p (colour times alpha, each interpolated linearly over the
// triangle of the quad that holds p), for the quad cut along one diagonal or the other.
std::vector<Shading> highlightAdds(const HighlightVertex (&q)[4], double px, double py)
{
    auto over = [&](const HighlightVertex& a, const HighlightVertex& b, const HighlightVertex& c, Shading& out) {
        const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        const double wb = ((px - a.x) * (c.y - a.y) - (c.x - a.x) * (py - a.y)) / det;
        const double wc = ((b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y)) / det;
        const double wa = 1.0 - wb - wc;
        if (wa < 0 || wb < 0 || wc < 0)
            return false;
        const double alpha = wa * a.alpha + wb * b.alpha + wc * c.alpha;
        double rgb[3];
        for (int i = 0; i < 3; ++i)
            rgb[i] = (wa * a.rgb[i] + wb * b.rgb[i] + wc * c.rgb[i]) * alpha;
        out = Shading{rgb[0], rgb[1], rgb[2]};
        return true;
    };
    std::vector<Shading> adds;
    for (const int cut : {0, 1}) {
        // Cut along 1-3 or along 2-4.
        const int triangles[2][3] = {{0, 1, 2 + cut}, {cut, 2, 3}};
        for (const auto& t : triangles) {
            Shading s{};
            if (over(q[t[0]], q[t[1]], q[t[2]], s)) {
                adds.push_back(s);
                break;
            }
        }
    }
    return adds;
}

// The highlight adds its colour times its alpha over the strips: in the top quad white
// with alpha 0.5 at the pane's corner (whatever the brightness), the tint with alpha 0 at
// the far end, white with h / 2 at the near inner corner. Where the quad is cut in two is
// the renderer's choice: either cut is accepted.
TEST(GlassBevelRender, TheHighlightLightsTheTopOfThePane)
{
    const double h = 0.25, tint[3] = {0.2, 0.6, 1.0};
    std::vector<std::string> sets = plainBevel();
    sets.push_back(assign(glassbevel::kBevelBrightness, "50"));
    sets.push_back(assign(glassbevel::kHighlightBrightness, "25"));
    sets.push_back(assign(glassbevel::kHighlight, "1"));
    sets.push_back(assign(glassbevel::kTint, "0.2,0.6,1"));
    const Rendered out = render(solid, sets);
    ASSERT_FALSE(HasFailure());

    const double w = kRight - kLeft;
    const HighlightVertex quad[4] = {{0, 0, {1, 1, 1}, 0.5},
                                     {w, 0, {tint[0], tint[1], tint[2]}, 0},
                                     {w - kBevel, kBevel, {tint[0], tint[1], tint[2]}, 0},
                                     {kBevel, kBevel, {1, 1, 1}, h / 2}};
    const Bgra in = solid(0, 0);
    for (int x : {12, 20, 32})
        for (int y : {kTop, kTop + 3}) {
            SCOPED_TRACE("at " + std::to_string(x) + "," + std::to_string(y));
            const double px = x + 0.5 - kLeft, py = y + 0.5 - kTop;
            const Shading f = topStripFactors(50, py / kBevel);
            const std::vector<Shading> adds = highlightAdds(quad, px, py);
            ASSERT_EQ(adds.size(), 2u);
            auto expectBetween = [](int got, double base, double add1, double add2) {
                const int low = level(base + std::min(add1, add2)), high = level(base + std::max(add1, add2));
                EXPECT_GE(got, low - 2);
                EXPECT_LE(got, high + 2);
            };
            const Bgra got = out.at(x, y);
            expectBetween(got.r, in.r / 255.0 * f.red, adds[0].red, adds[1].red);
            expectBetween(got.g, in.g / 255.0 * f.green, adds[0].green, adds[1].green);
            expectBetween(got.b, in.b / 255.0 * f.blue, adds[0].blue, adds[1].blue);
        }
    // The centre stays the input.
    const Bgra centre = out.at(32, 24);
    EXPECT_TRUE(centre.r == in.r && centre.g == in.g && centre.b == in.b && centre.a == 255);
}

// The hidden "test" key logs a line on every drawn frame and reads the corners a tenth of
// a frame late: with the right corner keyed from 56 at frame 1 to 66 at frame 2, frame 1
// then reaches 57, over column 56.
TEST(GlassBevelRender, TheHiddenTestKeyLogsAndReadsTheCornersLater)
{
    const std::wstring key = xyPadXKey(glassbevel::kTopRightPad);
    const std::string rightX(key.begin(), key.end());
    std::vector<std::string> sets = plainBevel();
    sets.push_back(rightX + "@1=56");
    sets.push_back(rightX + "@2=66");
    const std::string line = "info: [LX - GlassBevel]  test";
    auto count = [&](const std::string& log) {
        size_t n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    };

    const Rendered plain = render(solid, sets, 2);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(count(plain.log), 0u) << plain.log;
    EXPECT_EQ(plain.at(kRight, 24).a, 0);
    EXPECT_EQ(plain.at(kRight - 1, 24).a, 255);

    sets.push_back(assign(glassbevel::kTest, "1"));
    const Rendered tested = render(solid, sets, 2);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(count(tested.log), 2u) << tested.log;
    EXPECT_EQ(tested.at(kRight, 24).a, 255);
    EXPECT_EQ(tested.at(kRight + 1, 24).a, 0);
}

} // namespace
