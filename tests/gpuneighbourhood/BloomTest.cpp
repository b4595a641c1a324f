// Bloom: each pixel gains the square of a weighted sum of its neighbourhood, the glow is
// partly desaturated and mixed with the unprocessed picture; the output is opaque.
#include <algorithm>
#include <ostream>

#include "PluginHostTest.h"
#include "TextureSampler.h"
#include "BloomKeys.h"
#include "KeyAssignment.h"

namespace neighbourhoodtest {
using namespace lxplugintest;
namespace bloom = allplugins::bloom;
using lxtest::assign;
namespace {

const char* const kBloom = "Lumivex_gpuBloom";

// The effect's steps from a pixel c and its weighted sum of samples on: the squared sum's
// weight by c's blue, the glow partly desaturated, mixed with c, opaque.
Rgba bloomOf(const Colour& c, const Colour& sum, double sat, double mix)
{
    const double k = c[2] <= 0.6 ? 0.010 : c[2] <= 0.7 ? 0.009 : c[2] <= 0.9 ? 0.008 : 0.007;
    Colour bloom;
    for (int i = 0; i < 4; ++i)
        bloom[i] = sum[i] * sum[i] * k + c[i];
    const double grey = 0.2125 * bloom[0] + 0.7154 * bloom[1] + 0.0721 * bloom[2];
    const double s = sat / 100.0, m = mix / 100.0;
    Colour out;
    for (int i = 0; i < 3; ++i)
        out[i] = c[i] * (1.0 - m) + (grey * (1.0 - s) + bloom[i] * s) * m;
    out[3] = 1.0;
    return stored(out);
}

// The bloom of a flat picture of colour c: every sample is c, so the sum is (2n)^2 samples
// of c times strength / n / 100.
Rgba flatBloomReference(Colour c, int passes, double strength, double sat, double mix)
{
    Colour sum = {0, 0, 0, 0};
    if (passes > 0)
        sum = c * (4.0 * passes * passes * strength / passes / 100.0);
    return bloomOf(c, sum, sat, mix);
}

Colour unit(Rgba p) { return {p.r / 255.0, p.g / 255.0, p.b / 255.0, p.a / 255.0}; }

class BloomTest : public GpuPluginTest {};

TEST_F(BloomTest, NoPassesOnPureRedGivesTheWorkedValue)
{
    startWithPage(kBloom, flatPicture(16, 8, {255, 0, 0, 255}), {assign(bloom::kIterations, "0")});
    const Picture out = render();
    // (0.9015625, 0.0265625, 0.0265625), opaque.
    const Rgba want{level(0.9015625), level(0.0265625), level(0.0265625), 255};
    EXPECT_PIXEL_NEAR(out, 0, 0, want);
    EXPECT_PIXEL_NEAR(out, 9, 5, want);
    EXPECT_PIXEL_NEAR(out, 15, 7, want);
}

TEST_F(BloomTest, ThePageDefaultsTurnMidGreyWhite)
{
    // Ten passes, weight 0.05: the sum is 10 x the grey, the bloom 1.5: white.
    startWithPage(kBloom, flatPicture(16, 8, {128, 128, 128, 255}));
    const Picture out = render();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, (Rgba{255, 255, 255, 255}));
}

TEST_F(BloomTest, NoMixGivesTheInputMadeOpaque)
{
    const Picture input = scatteredPicture(16, 8);
    Picture translucent = input;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            Rgba p = pixelOf(input, x, y);
            p.a = 100;
            setPixel(translucent, x, y, p);
        }
    startWithPage(kBloom, translucent, {assign(bloom::kMix, "0")});
    const Picture out = render();
    expectPictureNear(out, [&](int x, int y) {
        Rgba p = pixelOf(input, x, y);
        p.a = 255;
        return p;
    });
}

struct FlatCase {
    const char* name;
    Rgba colour;
    int passes;
    double strength, sat, mix;
};

void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.name; }

class BloomFlatTest : public GpuPluginTest, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(BloomFlatTest, AFlatPictureFollowsTheFormula)
{
    const FlatCase& c = GetParam();
    startWithPage(kBloom, flatPicture(8, 4, c.colour),
                  {assign(bloom::kIterations, std::to_string(c.passes)),
                   assign(bloom::kStrength, std::to_string(c.strength)),
                   assign(bloom::kSaturation, std::to_string(c.sat)), assign(bloom::kMix, std::to_string(c.mix))});
    const Picture out = render();
    const Rgba want = flatBloomReference(unit(c.colour), c.passes, c.strength, c.sat, c.mix);
    EXPECT_PIXEL_NEAR(out, 0, 0, want);
    EXPECT_PIXEL_NEAR(out, 5, 2, want);
}

// The weight of the squared sum steps down with the pixel's blue: 0.010 up to 0.6,
// 0.009 up to 0.7, 0.008 up to 0.9, 0.007 above. The glows are kept below full scale
// where they can be, so that a wrong weight shows.
INSTANTIATE_TEST_SUITE_P(Cases, BloomFlatTest,
                         ::testing::Values(FlatCase{"BlueLow", {60, 90, 40, 255}, 4, 100, 75, 50},
                                           FlatCase{"BlueMid", {60, 90, 165, 255}, 3, 75, 100, 100},
                                           FlatCase{"BlueHigh", {30, 40, 215, 255}, 2, 50, 100, 100},
                                           FlatCase{"BlueTop", {200, 180, 235, 255}, 2, 85, 100, 100},
                                           FlatCase{"Desaturated", {200, 60, 40, 255}, 2, 50, 0, 70}),
                         [](const ::testing::TestParamInfo<FlatCase>& info) { return info.param.name; });

// The glow of each pixel from the effect's own steps, in one pass over the square grid:
// (2n)^2 linear samples at t + (j d, i d), i and j from -n to n - 1, d = spread / 300 / height.
Rgba squareGridBloom(const TextureSampler& tex, int x, int y, int passes, double strength, double spread, double sat,
                     double mix)
{
    const Colour c = tex.sample(tex.s(x), tex.t(y));
    const double d = spread / 300.0 / tex.height();
    const double weight = passes > 0 ? strength / passes / 100.0 : 0.0;
    Colour sum = {0, 0, 0, 0};
    for (int i = -passes; i < passes; ++i)
        for (int j = -passes; j < passes; ++j)
            sum = sum + tex.sample(tex.s(x) + j * d, tex.t(y) + i * d) * weight;
    return bloomOf(c, sum, sat, mix);
}

struct GridCase {
    const char* name;
    int width, height;
    int low, span; // levels of the scattered picture
    int passes;
    double strength, spread, sat, mix;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class BloomGridTest : public GpuPluginTest, public ::testing::WithParamInterface<GridCase> {};

// A picture whose every pixel differs from its neighbours, with glows kept below full
// scale, so that each sample's place and weight and the clamping at the edges show.
TEST_P(BloomGridTest, FollowsTheSquareGridOfSamples)
{
    const GridCase& c = GetParam();
    const Picture input = scatteredPicture(c.width, c.height, c.low, c.span);
    startWithPage(kBloom, input,
                  {assign(bloom::kIterations, std::to_string(c.passes)),
                   assign(bloom::kStrength, std::to_string(c.strength)),
                   assign(bloom::kSpread, std::to_string(c.spread)), assign(bloom::kSaturation, std::to_string(c.sat)),
                   assign(bloom::kMix, std::to_string(c.mix))});
    const Picture out = render();
    const TextureSampler tex(input);
    expectPictureNear(
        out, [&](int x, int y) { return squareGridBloom(tex, x, y, c.passes, c.strength, c.spread, c.sat, c.mix); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BloomGridTest,
    ::testing::Values(GridCase{"PageDefaultsOnADarkPicture", 16, 8, 10, 60, 10, 50, 50, 75, 50},
                      GridCase{"MostPassesWidestSpread", 12, 9, 10, 70, 25, 20, 100, 100, 100},
                      GridCase{"FewPassesOddSize", 13, 7, 20, 200, 3, 40, 30, 60, 100},
                      GridCase{"OnePassTightSpread", 9, 5, 20, 120, 1, 100, 10, 100, 100},
                      GridCase{"TallFrame", 5, 17, 10, 90, 6, 15, 80, 40, 80},
                      // A step of 4 pixels across: too long a run of texels, summed sample by sample.
                      GridCase{"WideFrameWidestSpread", 48, 4, 10, 90, 25, 10, 100, 100, 100}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST_F(BloomTest, PassesAreKeptWithinThePagesRange)
{
    const Picture input = scatteredPicture(16, 8);
    auto renderWith = [&](const std::string& passes) {
        startWithPage(
            kBloom, input,
            {assign(bloom::kIterations, passes), assign(bloom::kSpread, "100"), assign(bloom::kStrength, "10")});
        Picture out = render();
        session.reset();
        library.reset();
        return out;
    };
    const Picture most = renderWith("25");
    const Picture beyond = renderWith("1000");
    const Picture fewer = renderWith("5");
    const Picture none = renderWith("0");
    const Picture negative = renderWith("-3");
    auto same = [](const Picture& a, const Picture& b) {
        return a.byteCount() == b.byteCount() && std::equal(a.bytes(), a.bytes() + a.byteCount(), b.bytes());
    };
    EXPECT_TRUE(same(beyond, most));
    EXPECT_FALSE(same(fewer, most)); // the count does matter below the bound
    EXPECT_TRUE(same(negative, none));
}

} // namespace
} // namespace neighbourhoodtest
