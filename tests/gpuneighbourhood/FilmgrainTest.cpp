// Film grain: each of red, green and blue moves by up to half the grain amount either
// way, by a position hash seeded with a number drawn for every frame. The draws are the
// C library's and unseeded, so the tests check bounds and statistics, not exact pixels.
#include <cmath>

#include "PluginHostTest.h"
#include "TextureSampler.h"
#include "FilmgrainKeys.h"
#include "KeyAssignment.h"

namespace neighbourhoodtest {
using namespace lxplugintest;
namespace filmgrain = allplugins::filmgrain;
using lxtest::assign;
namespace {

const char* const kFilmgrain = "Lumivex_LXgpuFilmgrain";
constexpr int kWidth = 64;
constexpr int kHeight = 36;
constexpr int kGrey = 128;

// Per-channel changes from mid grey over a rendered frame.
struct GrainStatistics {
    double mean[3] = {0, 0, 0};
    double deviation[3] = {0, 0, 0};
    int lowest = 0, highest = 0;
    int alphaBelowOpaque = 0;
    int pixelsWithUnequalChanges = 0; // red, green and blue changes more than one level apart
};

GrainStatistics measure(const Picture& out)
{
    GrainStatistics st;
    double sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
    const int n = out.width() * out.height();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const Rgba p = pixelOf(out, x, y);
            const int change[3] = {p.r - kGrey, p.g - kGrey, p.b - kGrey};
            for (int c = 0; c < 3; ++c) {
                sum[c] += change[c];
                squares[c] += change[c] * change[c];
                st.lowest = std::min(st.lowest, change[c]);
                st.highest = std::max(st.highest, change[c]);
            }
            if (p.a != 255)
                ++st.alphaBelowOpaque;
            if (std::abs(change[0] - change[1]) > 1 || std::abs(change[0] - change[2]) > 1)
                ++st.pixelsWithUnequalChanges;
        }
    for (int c = 0; c < 3; ++c) {
        st.mean[c] = sum[c] / n;
        st.deviation[c] = std::sqrt(squares[c] / n - st.mean[c] * st.mean[c]);
    }
    return st;
}

class FilmgrainTest : public GpuPluginTest {
protected:
    Picture grainOnGrey(const std::vector<std::string>& settings)
    {
        startWithPage(kFilmgrain, flatPicture(kWidth, kHeight, {kGrey, kGrey, kGrey, 255}), settings);
        return render();
    }
};

TEST_F(FilmgrainTest, NoStrengthLeavesThePictureUnchanged)
{
    const Picture input = scatteredPicture(32, 18);
    startWithPage(kFilmgrain, input, {assign(filmgrain::kStrength, "0")});
    const Picture out = render();
    expectPictureNear(out, [&](int x, int y) { return pixelOf(input, x, y); });
}

TEST_F(FilmgrainTest, AtTheStrongestGrainEachChannelMovesAtMostAQuarter)
{
    const GrainStatistics st = measure(grainOnGrey({assign(filmgrain::kStrength, "50")}));
    // A quarter of full scale is 63.75 levels; one more for rounding.
    EXPECT_GE(st.lowest, -65);
    EXPECT_LE(st.highest, 65);
    // The grain uses its whole range ...
    EXPECT_LE(st.lowest, -55);
    EXPECT_GE(st.highest, 55);
    // ... evenly: a uniform spread over 127.5 levels has a mean of 0 and a deviation of
    // 127.5 / sqrt(12) = 36.8 levels.
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(st.mean[c], 0.0, 4.0) << "channel " << c;
        EXPECT_NEAR(st.deviation[c], 36.8, 6.0) << "channel " << c;
    }
    // Each channel has its own hash.
    EXPECT_GT(st.pixelsWithUnequalChanges, kWidth * kHeight / 2);
    // An opaque picture stays opaque.
    EXPECT_EQ(st.alphaBelowOpaque, 0);
}

TEST_F(FilmgrainTest, MonochromeGrainMovesRedGreenAndBlueAlike)
{
    const GrainStatistics st = measure(
        grainOnGrey({assign(filmgrain::kStrength, "50"), assign(filmgrain::kMono, "true")}));
    EXPECT_EQ(st.pixelsWithUnequalChanges, 0);
    EXPECT_GT(st.deviation[0], 15.0); // there is grain
    EXPECT_GE(st.lowest, -65);
    EXPECT_LE(st.highest, 65);
    EXPECT_EQ(st.alphaBelowOpaque, 0);
}

TEST_F(FilmgrainTest, EachRenderDrawsANewPattern)
{
    startWithPage(kFilmgrain, flatPicture(kWidth, kHeight, {kGrey, kGrey, kGrey, 255}),
                  {assign(filmgrain::kStrength, "30")});
    const Picture a = render(1);
    const Picture b = render(1);
    const Picture c = render(1);
    auto same = [](const Picture& p, const Picture& q) {
        return std::equal(p.bytes(), p.bytes() + p.byteCount(), q.bytes());
    };
    // One of 1001 patterns is drawn each time: three equal draws in a row would be a
    // fixed pattern.
    EXPECT_FALSE(same(a, b) && same(b, c));
}

} // namespace
} // namespace neighbourhoodtest
