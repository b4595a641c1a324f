#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DrawTarget.h"
#include "FakeRenderHost.h"
#include "image/FrameImage.h"

using namespace allplugins;
using lxtest::DrawTarget;
using lxtest::MemoryImage;
using torvane::cPtr;

namespace {

// An output that always hands out the same picture.
class OnePictureResult : public tplugin::iResult, public torvane::cRefCount {
public:
    explicit OnePictureResult(cPtr<MemoryImage> picture) : m_Picture(std::move(picture)) {}
    cPtr<tplugin::iImage> getImage(int) override { return m_Picture; }
    cPtr<tplugin::iFormatInfo> getInfo() override { return nullptr; }
    void copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource>, int) override {}

private:
    cPtr<MemoryImage> m_Picture;
};

// Loads a picture whose pixel (x, y) is blue 10 x + 1, green 20 y + 2, red 100
// (and alpha `alpha` with four bytes a pixel).
FrameImage load(int width, int height, int bytesPerPixel, unsigned char alpha = 255)
{
    cPtr<MemoryImage> picture(new MemoryImage(width, height, bytesPerPixel, 2));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = picture->row(y) + x * bytesPerPixel;
            p[0] = static_cast<unsigned char>(10 * x + 1);
            p[1] = static_cast<unsigned char>(20 * y + 2);
            p[2] = 100;
            if (bytesPerPixel == 4)
                p[3] = alpha;
        }
    FrameImage image;
    cPtr<tplugin::iSource> input(new lxtest::FakeSource(nullptr));
    cPtr<tplugin::iResult> result(new OnePictureResult(picture));
    EXPECT_TRUE(image.loadFrame(input, result, 0, true, false, false));
    return image;
}

uint32_t expected(int x, int y)
{
    return 0xFF000000u | (100u << 16) | (static_cast<uint32_t>(20 * y + 2) << 8) | static_cast<uint32_t>(10 * x + 1);
}

} // namespace

TEST(ImageFrameImageDraw, WholePictureAtOpacityOne)
{
    const FrameImage image = load(5, 4, 3);
    DrawTarget target(5, 4, 0xFF000000);
    target.graphics.SetInterpolationMode(lx2d::InterpolationModeNearestNeighbor);
    image.drawTo(target.graphics, 0, 0, 5, 4, 1.0f, 0, 0, -1, -1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(target.pixel(x, y), expected(x, y)) << x << "," << y;
}

TEST(ImageFrameImageDraw, OpacityHalvesAlpha)
{
    const FrameImage opaque = load(3, 3, 3);
    DrawTarget target(3, 3, 0xFF000000);
    opaque.drawTo(target.graphics, 0, 0, 3, 3, 0.5f, 0, 0, -1, -1);
    EXPECT_NEAR(target.red(1, 1), 50, 1);
    EXPECT_NEAR(target.green(1, 1), 11, 1);
    EXPECT_NEAR(target.blue(1, 1), 6, 1);

    // Four bytes a pixel carry their own alpha, which the opacity scales.
    const FrameImage translucent = load(3, 3, 4, 200);
    EXPECT_TRUE(translucent.hasAlpha());
    DrawTarget clear(3, 3, 0);
    translucent.drawTo(clear.graphics, 0, 0, 3, 3, 0.5f, 0, 0, -1, -1);
    EXPECT_NEAR(clear.alpha(1, 1), 100, 1);
}

// A source rectangle that reaches past the picture draws only the part on the picture,
// where the whole rectangle would have put it.
TEST(ImageFrameImageDraw, SourceRectangleIsClippedToThePicture)
{
    const FrameImage image = load(4, 3, 3);
    DrawTarget target(8, 6, 0xFF000000);
    target.graphics.SetInterpolationMode(lx2d::InterpolationModeNearestNeighbor);
    image.drawTo(target.graphics, 0, 0, 8, 6, 1.0f, -2, -1, 8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const int sx = x - 2, sy = y - 1;
            const bool onPicture = sx >= 0 && sx < 4 && sy >= 0 && sy < 3;
            EXPECT_EQ(target.pixel(x, y), onPicture ? expected(sx, sy) : 0xFF000000u) << x << "," << y;
        }

    DrawTarget outside(4, 3, 0xFF000000);
    image.drawTo(outside.graphics, 0, 0, 4, 3, 1.0f, 10, 0, 4, 3);
    image.drawTo(outside.graphics, 0, 0, 4, 3, 1.0f, 0, 0, 0, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(outside.pixel(x, y), 0xFF000000u);
}

TEST(ImageFrameImageDraw, SixteenBitPicturesDrawAsSixByteRGB)
{
    cPtr<MemoryImage> picture(new MemoryImage(2, 1, 6));
    const uint16_t samples[6] = {65535, 0, 0, 0, 65535, 0}; // blue, then green
    std::memcpy(picture->getPixels(), samples, sizeof samples);
    FrameImage image;
    cPtr<tplugin::iSource> input(new lxtest::FakeSource(nullptr));
    cPtr<tplugin::iResult> result(new OnePictureResult(picture));
    ASSERT_TRUE(image.loadFrame(input, result, 0, true, false, true));
    DrawTarget target(2, 1, 0xFF000000);
    image.drawTo(target.graphics, 0, 0, 2, 1, 1.0f, 0, 0, -1, -1);
    EXPECT_EQ(target.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(target.pixel(1, 0), 0xFF00FF00u);
}

TEST(ImageFrameImageDraw, EmptyImageDrawsNothing)
{
    const FrameImage image;
    DrawTarget target(2, 2, 0xFF123456);
    image.drawTo(target.graphics, 0, 0, 2, 2, 1.0f, 0, 0, -1, -1);
    EXPECT_EQ(target.pixel(1, 1), 0xFF123456u);
}
