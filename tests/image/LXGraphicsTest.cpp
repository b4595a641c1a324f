#include <gtest/gtest.h>

#include <vector>

#include "DrawTarget.h"
#include "image/ImageEffect.h"
#include "image/LXGraphics.h"
#include "lx2d/Pen.h"

using namespace allplugins;
using lxtest::DrawTarget;

namespace {

class RegionRecorder : public ImageEffect {
public:
    void apply(EffectRegion& region) override { regions.push_back(region); }
    std::vector<EffectRegion> regions;
};

constexpr auto kNearest = 5; // nearest-neighbour interpolation: exact pixels at any size

} // namespace

TEST(ImageLXGraphics, BitmapIsTheScaledSizeTruncated)
{
    LXGraphics half(100, 50, 0.5f, 0.5f);
    EXPECT_EQ(half.getBitmap()->GetWidth(), 50u);
    EXPECT_EQ(half.getBitmap()->GetHeight(), 25u);
    EXPECT_EQ(half.scaledWidth(), 50);
    EXPECT_EQ(half.scaledHeight(), 25);
    EXPECT_EQ(half.width(), 100);
    EXPECT_EQ(half.interpolationMode(), 6);
    EXPECT_TRUE(half.greyscale());
    EXPECT_FLOAT_EQ(half.opacity(), 1.0f);

    LXGraphics tiny(3, 3, 0.5f, 0.5f);
    EXPECT_EQ(tiny.getBitmap()->GetWidth(), 1u);
    EXPECT_EQ(tiny.getBitmap()->GetHeight(), 1u);
}

TEST(ImageLXGraphics, DrawingUsesNominalCoordinates)
{
    LXGraphics surface(100, 50, 0.5f, 0.5f);
    lx2d::Pen pen(lx2d::Color(255, 255, 255), 2.0f);
    surface.getGraphics()->DrawLine(&pen, 0.0f, 0.0f, 100.0f, 50.0f);
    lx2d::BitmapData data;
    const lx2d::Rect whole(0, 0, 50, 25);
    ASSERT_EQ(surface.getBitmap()->LockBits(&whole, lx2d::ImageLockModeRead, lx2d::PixelFormat32bppARGB, &data),
              lx2d::Ok);
    const auto* pixels = static_cast<const unsigned char*>(data.Scan0);
    auto alpha = [&](int x, int y) { return pixels[y * data.Stride + 4 * x + 3]; };
    for (int x = 4; x < 46; x += 6)
        EXPECT_GT(alpha(x, x / 2), 0) << x; // on the bitmap's diagonal
    EXPECT_EQ(alpha(40, 4), 0);
    EXPECT_EQ(alpha(5, 20), 0);
    surface.getBitmap()->UnlockBits(&data);
}

TEST(ImageLXGraphics, ApplyEffectRunsOnceOverTheWholeBitmapInPlace)
{
    LXGraphics surface(40, 20, 0.5f, 0.5f);
    RegionRecorder recorder;
    surface.applyEffect(recorder);
    ASSERT_EQ(recorder.regions.size(), 1u);
    const EffectRegion& r = recorder.regions[0];
    EXPECT_EQ(r.source, r.destination);
    EXPECT_EQ(r.width, 20);
    EXPECT_EQ(r.height, 10);
    EXPECT_EQ(r.pitch, surface.getBitmap()->stride());
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.regionWidth, 20);
    EXPECT_EQ(r.regionHeight, 10);
    EXPECT_FALSE(r.is16Bit);
    EXPECT_TRUE(r.hasAlpha);
    EXPECT_EQ(r.channels, 4);
    EXPECT_EQ(r.bytesPerChannel, 1);
    EXPECT_EQ(r.fieldMode, 0);
    EXPECT_EQ(r.index, 0);
}

TEST(ImageLXGraphics, SurfaceWithoutPixelsDoesNothing)
{
    LXGraphics empty(10, 10, 0.05f, 1.0f);
    EXPECT_EQ(empty.scaledWidth(), 0);
    RegionRecorder recorder;
    empty.applyEffect(recorder);
    EXPECT_TRUE(recorder.regions.empty());
    DrawTarget target(10, 10, 0xFF102030);
    empty.getGraphics()->Clear(lx2d::Color(0xFFFFFFFF));
    empty.drawTo(target.graphics, 0, 0, true);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(target.pixel(x, y), 0xFF102030u);
}

TEST(ImageLXGraphics, NewSurfaceDrawsGrey)
{
    LXGraphics surface(4, 4, 1.0f, 1.0f);
    surface.getGraphics()->Clear(lx2d::Color(255, 100, 200, 50));
    surface.setInterpolationMode(kNearest);
    DrawTarget target(6, 6, 0xFF000000);
    surface.drawTo(target.graphics, 1, 1, false);
    // 0.3 x 100 + 0.59 x 200 + 0.11 x 50 = 153.5
    for (int c : {target.red(2, 2), target.green(2, 2), target.blue(2, 2)}) {
        EXPECT_GE(c, 153);
        EXPECT_LE(c, 154);
    }
    EXPECT_EQ(target.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(target.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(target.graphics.GetInterpolationMode(), kNearest);
}

TEST(ImageLXGraphics, OpacityScalesAlphaAndKeepsColours)
{
    LXGraphics surface(4, 4, 1.0f, 1.0f);
    surface.getGraphics()->Clear(lx2d::Color(255, 100, 200, 50));
    surface.setInterpolationMode(kNearest);
    surface.setGreyscaleOpacity(false, 0.5f);
    DrawTarget target(4, 4, 0xFF000000);
    surface.drawTo(target.graphics, 0, 0, false);
    EXPECT_NEAR(target.red(1, 1), 50, 1);
    EXPECT_NEAR(target.green(1, 1), 100, 1);
    EXPECT_NEAR(target.blue(1, 1), 25, 1);

    surface.setGreyscaleOpacity(false, 0.0f);
    DrawTarget untouched(4, 4, 0xFF000000);
    surface.drawTo(untouched.graphics, 0, 0, false);
    EXPECT_EQ(untouched.pixel(1, 1), 0xFF000000u);
}

TEST(ImageLXGraphics, NominalSizeStretchesBitmapSizeDoesNot)
{
    LXGraphics surface(20, 10, 0.5f, 0.5f);
    surface.getGraphics()->Clear(lx2d::Color(255, 255, 0, 0));
    surface.setGreyscaleOpacity(false, 1.0f);
    surface.setInterpolationMode(kNearest);

    DrawTarget own(30, 20, 0xFF000000);
    surface.drawTo(own.graphics, 3, 2, false);
    EXPECT_EQ(own.pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(own.pixel(12, 6), 0xFFFF0000u);
    EXPECT_EQ(own.pixel(13, 6), 0xFF000000u);
    EXPECT_EQ(own.pixel(12, 7), 0xFF000000u);

    DrawTarget nominal(30, 20, 0xFF000000);
    surface.drawTo(nominal.graphics, 3, 2, true);
    EXPECT_EQ(nominal.pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(nominal.pixel(22, 11), 0xFFFF0000u);
    EXPECT_EQ(nominal.pixel(23, 11), 0xFF000000u);
    EXPECT_EQ(nominal.pixel(22, 12), 0xFF000000u);
    EXPECT_EQ(nominal.pixel(2, 2), 0xFF000000u);
}
