// Mosaic: each tile takes the colour at its centre (not the average of its pixels), lit by
// a lamp that falls off towards the tile's edges; the effect strength mixes the tiles
// with the untouched picture.
#include <cmath>
#include <ostream>

#include "PluginHostTest.h"
#include "TextureSampler.h"
#include "MosaicKeys.h"
#include "KeyAssignment.h"

namespace neighbourhoodtest {
using namespace lxplugintest;
namespace mosaic = allplugins::mosaic;
using lxtest::assign;
namespace {

const char* const kMosaic = "Lumivex_LXgpuMosaic";

// On a 50 x 20 frame, "size" 101 makes tiles of 0.1 of the width (5 pixels) and 0.15 of
// the height (3 pixels): every tile centre falls on a pixel centre, so no filtering
// blurs the tile colour.
constexpr int kWidth = 50;
constexpr int kHeight = 20;

struct MosaicSettings {
    double size = 10, lightX = 0, lightY = 0, trim = 200, lamp = 50, soft = 150, sourceMix = 100;
    bool preAlpha = false;

    std::vector<std::string> assignments() const
    {
        return {assign(mosaic::kSize, std::to_string(size)),
                assign(mosaic::kLightX, std::to_string(lightX)),
                assign(mosaic::kLightY, std::to_string(lightY)),
                assign(mosaic::kTrim, std::to_string(trim)),
                assign(mosaic::kLamp, std::to_string(lamp)),
                assign(mosaic::kSoft, std::to_string(soft)),
                assign(mosaic::kSourceMix, std::to_string(sourceMix)),
                std::string(assign(mosaic::kPreAlpha, "")) + (preAlpha ? "true" : "false")};
    }
};

// The mosaic at pixel (x, y), from the effect's steps: tile index, offset from the lamp,
// the lamp factor, the centre colour boosted, alpha, the mix. The result is opaque in
// every case below, so it covers the input.
Rgba mosaicReference(const TextureSampler& tex, int x, int y, const MosaicSettings& m)
{
    const double sizeX = (m.size - 1.0) / 1000.0;
    const double sizeY = sizeX * 1.5;
    const double lamp = m.lamp / 100.0, soft = m.soft / 100.0, trim = m.trim / 100.0;
    const double untouched = 1.0 - m.sourceMix / 100.0;

    const double s = tex.s(x), t = tex.t(y);
    double tx = s / sizeX, ty = t / sizeY;
    const int cx = static_cast<int>(tx), cy = static_cast<int>(ty);
    tx -= cx + 0.5 + m.lightX * 0.5;
    ty -= cy + 0.5 + m.lightY * 0.5;
    double f = 1.0 - std::sqrt(tx * tx + ty * ty) * lamp;
    f *= (1.0 - soft) * lamp + 1.0;
    f = std::min(f, 1.0);

    Colour c = tex.sample((cx + 0.5) * sizeX, (cy + 0.5) * sizeY) * (f * trim);
    if (m.preAlpha)
        c[3] = 1.0;
    return stored(c * (1.0 - untouched) + tex.sample(s, t) * untouched);
}

class MosaicTest : public GpuPluginTest {};

TEST_F(MosaicTest, EveryTileTakesTheColourAtItsCentreNotItsAverage)
{
    const Picture input = scatteredPicture(kWidth, kHeight);
    MosaicSettings flat;
    flat.size = 101;
    flat.lamp = 0; // flat tiles: factor 1 whatever the softness
    flat.trim = 100;
    startWithPage(kMosaic, input, flat.assignments());
    const Picture out = render();

    bool averageDiffers = false;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int cx = x / 5, cy = y / 3;
            // The tile's centre pixel; the partial last row of tiles (rows 18, 19) has its
            // centre on row 19, inside the frame.
            EXPECT_PIXEL_NEAR(out, x, y, pixelOf(input, 5 * cx + 2, 3 * cy + 1));
        }
    // The picture is one where a block average would give other colours.
    for (int cy = 0; cy < 6 && !averageDiffers; ++cy)
        for (int cx = 0; cx < 10 && !averageDiffers; ++cx) {
            int sum = 0;
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    sum += pixelOf(input, 5 * cx + x, 3 * cy + y).r;
            averageDiffers = std::abs(sum / 15 - pixelOf(input, 5 * cx + 2, 3 * cy + 1).r) > 3;
        }
    EXPECT_TRUE(averageDiffers);
}

struct LampCase {
    const char* name;
    MosaicSettings settings;
};

void PrintTo(const LampCase& c, std::ostream* os) { *os << c.name; }

class MosaicLampTest : public GpuPluginTest, public ::testing::WithParamInterface<LampCase> {};

TEST_P(MosaicLampTest, EveryPixelFollowsTheLampFactor)
{
    const Picture input = scatteredPicture(kWidth, kHeight);
    const MosaicSettings& m = GetParam().settings;
    startWithPage(kMosaic, input, m.assignments());
    const Picture out = render();
    const TextureSampler tex(input);
    expectPictureNear(out, [&](int x, int y) { return mosaicReference(tex, x, y, m); });
}

MosaicSettings lampCase(double lamp, double soft, double trim, double lightX, double lightY, double mix, bool preAlpha)
{
    MosaicSettings m;
    m.size = 101;
    m.lamp = lamp;
    m.soft = soft;
    m.trim = trim;
    m.lightX = lightX;
    m.lightY = lightY;
    m.sourceMix = mix;
    m.preAlpha = preAlpha;
    return m;
}

INSTANTIATE_TEST_SUITE_P(Cases, MosaicLampTest,
                         ::testing::Values(
                             // The page's lamp: 1.5 times the centre colour at the centre, about 1.1 at the corners.
                             LampCase{"PageLamp", lampCase(50, 150, 200, 0, 0, 100, false)},
                             // A strong lamp moved to the tile's right edge and up: the factor goes negative
                             // far from it; full alpha keeps the tiles opaque.
                             LampCase{"MovedLamp", lampCase(200, 50, 100, 1, -0.5, 100, true)},
                             // Softness below 100 %: a plateau capped at 1.
                             LampCase{"SharpPlateau", lampCase(100, 20, 100, 0, 0, 100, true)},
                             // 40 % effect strength over the untouched picture.
                             LampCase{"PartMix", lampCase(50, 150, 150, 0, 0, 40, true)}),
                         [](const ::testing::TestParamInfo<LampCase>& info) { return info.param.name; });

TEST_F(MosaicTest, NoEffectStrengthGivesTheInput)
{
    const Picture input = scatteredPicture(kWidth, kHeight);
    MosaicSettings m;
    m.sourceMix = 0;
    startWithPage(kMosaic, input, m.assignments());
    const Picture out = render();
    expectPictureNear(out, [&](int x, int y) { return pixelOf(input, x, y); });
}

TEST_F(MosaicTest, FullAlphaMakesTilesOfATranslucentPictureOpaque)
{
    const Picture input = flatPicture(kWidth, kHeight, {90, 120, 60, 100});
    MosaicSettings m;
    m.size = 101;
    m.lamp = 0;
    m.trim = 100;
    m.preAlpha = true;
    startWithPage(kMosaic, input, m.assignments());
    const Picture out = render();
    for (int y = 0; y < kHeight; y += 3)
        for (int x = 0; x < kWidth; x += 7)
            EXPECT_PIXEL_NEAR(out, x, y, (Rgba{90, 120, 60, 255}));
}

} // namespace
} // namespace neighbourhoodtest
