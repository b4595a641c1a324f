// Dilate: every output pixel is the per-channel maximum of a 3 x 3 neighbourhood whose
// spacing the user sets, made opaque.
#include "PluginHostTest.h"
#include "TextureSampler.h"
#include "DilateKeys.h"
#include "KeyAssignment.h"

namespace neighbourhoodtest {
using namespace lxplugintest;
namespace dilate = allplugins::dilate;
using lxtest::assign;
namespace {

const char* const kDilate = "Lumivex_LXgpuDilate";

// On a frame 100 pixels square, "dilate" 100 is 0.01 of the frame: one pixel both ways.
constexpr int kSide = 100;

class DilateTest : public GpuPluginTest {};

TEST_F(DilateTest, ALonePixelGrowsIntoAThreeByThreeBlockAndEveryPixelIsOpaque)
{
    // A translucent black frame with a white pixel, and a red and a blue pixel two apart.
    Picture input = flatPicture(kSide, kSide, {0, 0, 0, 60});
    setPixel(input, 50, 50, {255, 255, 255, 60});
    setPixel(input, 20, 20, {255, 0, 0, 200});
    setPixel(input, 22, 20, {0, 0, 255, 200});
    startWithPage(kDilate, input, {assign(dilate::kSpacing, "100")});
    const Picture out = render();

    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            Rgba want{0, 0, 0, 255};
            if (std::abs(x - 50) <= 1 && std::abs(y - 50) <= 1)
                want = {255, 255, 255, 255};
            if (std::abs(y - 20) <= 1) {
                // Each channel grows on its own: between the two the colours meet.
                if (x >= 19 && x <= 21)
                    want.r = 255;
                if (x >= 21 && x <= 23)
                    want.b = 255;
            }
            EXPECT_PIXEL_NEAR(out, x, y, want);
        }
    EXPECT_PIXEL_NEAR(out, 21, 20, (Rgba{255, 0, 255, 255})); // magenta
}

TEST_F(DilateTest, NoSpacingGivesTheInputColoursMadeOpaque)
{
    Picture input = scatteredPicture(32, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 32; ++x) {
            Rgba p = pixelOf(input, x, y);
            p.a = 90;
            setPixel(input, x, y, p);
        }
    startWithPage(kDilate, input, {assign(dilate::kSpacing, "0")});
    const Picture out = render();
    expectPictureNear(out, [&](int x, int y) {
        Rgba p = pixelOf(input, x, y);
        p.a = 255;
        return p;
    });
}

TEST_F(DilateTest, ThePageSpacingOnAPatternFollowsTheMaximum)
{
    // "dilate" 9 of the page: 0.0009 of the frame, between texels, so filtering blends.
    const Picture input = scatteredPicture(40, 30);
    startWithPage(kDilate, input, {assign(dilate::kSpacing, "250")});
    const Picture out = render();
    const TextureSampler tex(input);
    const double d = 0.025; // one pixel across, 0.75 of a pixel down
    expectPictureNear(out, [&](int x, int y) {
        Colour m{0, 0, 0, 0};
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                const Colour c = tex.sample(tex.s(x) + i * d, tex.t(y) + j * d);
                for (int k = 0; k < 4; ++k)
                    m[k] = std::max(m[k], c[k]);
            }
        m[3] = 1.0;
        return stored(m);
    });
}

} // namespace
} // namespace neighbourhoodtest
