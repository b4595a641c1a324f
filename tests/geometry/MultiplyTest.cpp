// The multiply through lxhost: n x n copies of the picture, each the whole picture scaled
// to its tile, centred on whole-pixel steps from the frame's top-left tile; an extra
// column and row fill the strips the whole-pixel steps leave; spread shrinks the tiles
// over the background; the border softens every tile's edge into the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "CoordinatePicture.h"
#include "KeyAssignment.h"
#include "MultiplyKeys.h"

namespace geometrytest {
namespace {
namespace multiply = allplugins::multiply;
using lxtest::assign;

const char* const kMultiply = "Lumivex_LXMultiply";
constexpr int kWidth = 40;
constexpr int kHeight = 24;
constexpr int kTag = 100;

// The tile layout worked out from the effect's table for a W x H frame.
struct Layout {
    int stepX, stepY, firstX, firstY, perSide;
    double tileWidth, tileHeight;
};

Layout layoutFor(int n, bool spread)
{
    Layout l{};
    l.stepX = kWidth / n;
    l.stepY = kHeight / n;
    l.firstX = static_cast<int>(-kWidth * 0.5 + l.stepX / 2);
    l.firstY = static_cast<int>(l.stepY / 2 - kHeight * 0.5);
    const int m = spread && n > 1 ? n + 1 : n;
    l.tileWidth = double(kWidth) / m;
    l.tileHeight = double(kHeight) / m;
    l.perSide = m + ((kWidth % n != 0 || kHeight % n != 0) ? 1 : 0);
    return l;
}

// What a pixel may show: every tile whose rectangle holds the pixel's centre (tiles that
// overlap by a fraction of a pixel, or an edge through the centre, leave the choice to the
// rasteriser), and the background when no tile holds it clearly inside.
std::vector<Bgra> candidates(const Layout& l, int x, int y, const Bgra& background)
{
    constexpr double kEdge = 0.01;
    const double px = x + 0.5 - kWidth / 2.0, py = y + 0.5 - kHeight / 2.0;
    std::vector<Bgra> found;
    bool clearlyInside = false;
    for (int i = 0; i < l.perSide; ++i)
        for (int j = 0; j < l.perSide; ++j) {
            const double left = l.firstX + i * l.stepX - l.tileWidth / 2;
            const double top = l.firstY + j * l.stepY - l.tileHeight / 2;
            const double s = (px - left) / l.tileWidth, t = (py - top) / l.tileHeight;
            const double marginX = std::min(s, 1 - s) * l.tileWidth, marginY = std::min(t, 1 - t) * l.tileHeight;
            if (marginX < -kEdge || marginY < -kEdge)
                continue;
            clearlyInside = clearlyInside || (marginX > kEdge && marginY > kEdge);
            // Linear filtering with the edge texels repeated beyond the picture.
            const double u = std::clamp(s * kWidth - 0.5, 0.0, kWidth - 1.0);
            const double v = std::clamp(t * kHeight - 0.5, 0.0, kHeight - 1.0);
            found.push_back(coordinateColour(u, v, kTag));
        }
    if (!clearlyInside)
        found.push_back(background);
    return found;
}

class MultiplyTest : public ::testing::Test {
protected:
    MultiplyTest() { input = writeCoordinatePicture(folder, "in.png", kWidth, kHeight, kTag); }

    RenderedFrame render(const std::string& settings)
    {
        return renderThroughLxhost(kMultiply, kWidth, kHeight, "--input " + input + " " + settings);
    }
    // Frames 1 to `frames` of the picture, a case a frame.
    std::vector<RenderedFrame> renderSequence(int frames, const std::string& settings)
    {
        const std::string sequence = writeCoordinateSequence(folder, "seq", kWidth, kHeight, kTag, frames);
        return renderFramesThroughLxhost(kMultiply, kWidth, kHeight, frames, "--input " + sequence + settings);
    }

    // Every pixel shows one of its candidates, within the filtering's 2 levels.
    void expectTiles(const RenderedFrame& out, const Layout& layout, const Bgra& background, const std::string& what)
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::vector<Bgra> options = candidates(layout, x, y, background);
                const bool any = std::any_of(options.begin(), options.end(),
                                             [&](const Bgra& c) { return out.near(x, y, c, 2); });
                ASSERT_TRUE(any) << what << ": " << out.describe(x, y);
            }
    }

    lxtest::TemporaryFolder folder{"lumivex-multiply"};
    std::string input;
};

const Bgra kBlue{255, 0, 0, 255};

TEST_F(MultiplyTest, TilesMapTheWholePictureOntoEachTile)
{
    struct Case {
        const char* repeats;
        int n;
        bool spread;
    };
    // 4 divides 40 x 24; 3 leaves a strip at the right filled by a fourth column; 3.7
    // counts as 3; spread shrinks 3 x 3 tiles to a quarter of the frame each.
    // A stored count far above the slider's is held at its 24.
    const Case cases[] = {{"4", 4, false},     {"3", 3, false}, {"3.7", 3, false},
                          {"1000", 24, false}, {"3", 3, true},  {"5", 5, true}};
    // One run for each spread setting, its cases a frame each.
    for (const bool spread : {false, true}) {
        std::vector<Case> run;
        for (const Case& c : cases)
            if (c.spread == spread)
                run.push_back(c);
        std::string keys;
        for (size_t n = 0; n < run.size(); ++n)
            keys += keyAt(multiply::kRepeats, static_cast<int>(n + 1), run[n].repeats);
        const std::vector<RenderedFrame> out = renderSequence(
            static_cast<int>(run.size()), " --set " + assign(multiply::kSpread, spread ? "true" : "false") + " --set " +
                                              assign(multiply::kBackground, "0,0,1") + keys);
        for (size_t n = 0; n < run.size(); ++n)
            expectTiles(out[n], layoutFor(run[n].n, spread), kBlue, std::string("xByx ") + run[n].repeats);
    }
}

TEST_F(MultiplyTest, ThePartialColumnFillsTheStripTheWholePixelStepsLeave)
{
    // Three tiles of 13.33 at steps of 13 end at 18.67 from the centre: the last column
    // (centre 19.5) lies only in the fourth tile, at 0.0875 of its width.
    const RenderedFrame out = render("--set " + assign(multiply::kRepeats, "3") + " --set " +
                                     assign(multiply::kBackground, "0,0,1"));
    for (int y = 1; y < kHeight - 1; ++y) {
        const double t = std::fmod(y + 0.5, 8.0) / 8.0;
        ASSERT_TRUE(out.near(kWidth - 1, y, coordinateColour(0.0875 * kWidth - 0.5, t * kHeight - 0.5, kTag), 2))
            << out.describe(kWidth - 1, y);
    }
}

TEST_F(MultiplyTest, ARepeatCountBelowOneShowsThePictureOnce)
{
    // A count of 0 (also what a missing key reads as) would divide by zero.
    const char* const counts[] = {"1", "0", "0.5", "-3"};
    const int frames = static_cast<int>(std::size(counts));
    std::string keys;
    for (int n = 1; n <= frames; ++n)
        keys += keyAt(multiply::kRepeats, n, counts[n - 1]);
    const std::vector<RenderedFrame> out = renderSequence(frames, " --set " + assign(multiply::kSpread, "true") + keys);
    for (int n = 0; n < frames; ++n)
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_TRUE(out[n].near(x, y, coordinateColour(x, y, kTag), 1))
                    << "xByx " << counts[n] << ": " << out[n].describe(x, y);
}

TEST_F(MultiplyTest, WithTheFirstTabOffTheOutputIsTransparent)
{
    // Choosing the info tab turns the first tab's key off.
    const RenderedFrame out = render("--set info=true");
    const Bgra clear{0, 1, 0, 0};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(out.near(x, y, clear, 0)) << out.describe(x, y);
}

TEST_F(MultiplyTest, TheBorderKeepsTheTilesAndFadesTheirEdgesIntoTheBackground)
{
    // Choosing the border leaves the first tab on. One tile with square corners and a
    // 4-pixel band: 0.5 pixel inside the left edge the tile is 1/8 opaque over black, so
    // the colour is 1/8 of the picture's and alpha 1/8 x 1/8 + 7/8 of the background's 1.
    const RenderedFrame out = render(
        "--set " + assign(multiply::kBorder, "true") + " --set " + assign(multiply::kRepeats, "1") + " --set " +
        assign(multiply::kCornerRadius, "0") + " --set " + assign(multiply::kSoftness, "4"));
    const Bgra picture = coordinateColour(0, 12, kTag);
    const double a = 0.125;
    EXPECT_TRUE(out.near(0, 12, {picture.b * a, picture.g * a, picture.r * a, 255 * (a * a + 1 - a)}, 2))
        << out.describe(0, 12);
    for (int x = 4; x < kWidth - 4; ++x)
        EXPECT_TRUE(out.near(x, 12, coordinateColour(x, 12, kTag), 1)) << out.describe(x, 12);
}

} // namespace
} // namespace geometrytest
