#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DrawTarget.h"
#include "FakeRenderHost.h"
#include "helpers/ImageView.h"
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

// A picture whose pixel (x, y) is blue 10 x + 1, green 20 y + 2, red 100 (and alpha
// `alpha` with four bytes a pixel), its rows padded by `padding` bytes.
cPtr<MemoryImage> paint(int width, int height, int bytesPerPixel, unsigned char alpha = 255, int padding = 2)
{
    cPtr<MemoryImage> picture(new MemoryImage(width, height, bytesPerPixel, padding));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = picture->row(y) + x * bytesPerPixel;
            p[0] = static_cast<unsigned char>(10 * x + 1);
            p[1] = static_cast<unsigned char>(20 * y + 2);
            p[2] = 100;
            if (bytesPerPixel == 4)
                p[3] = alpha;
        }
    return picture;
}

// Loads the painted picture whole.
FrameImage load(int width, int height, int bytesPerPixel, unsigned char alpha = 255, int padding = 2)
{
    cPtr<MemoryImage> picture = paint(width, height, bytesPerPixel, alpha, padding);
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

// A picture held only in a rectangle draws where it is held as the picture does, nothing
// where it is not; a source rectangle inside it draws, filtered and scaled, exactly as from
// the whole picture, since the held picture keeps the picture's coordinates.
TEST(ImageFrameImageDraw, ARegionDrawsAsTheWholePictureWhereItIsHeld)
{
    struct Case {
        int bytesPerPixel, left, top, width, height;
    };
    const Case cases[] = {{3, 2, 1, 4, 3},   {4, 1, 2, 5, 2}, {3, -3, -2, 5, 4},
                          {4, 5, 3, 10, 10}, {3, 0, 0, 7, 5}, {3, 9, 0, 3, 3}};
    constexpr int kWidth = 7, kHeight = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytesPerPixel) + " bytes, region " + std::to_string(c.left) + "," +
                     std::to_string(c.top) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        cPtr<MemoryImage> picture = paint(kWidth, kHeight, c.bytesPerPixel);
        FrameImage region;
        ASSERT_TRUE(region.loadRegion(viewImage(picture), 3, c.left, c.top, c.width, c.height, false));
        EXPECT_EQ(region.width(), kWidth);
        EXPECT_EQ(region.height(), kHeight);
        EXPECT_EQ(region.frameNumber(), 3);

        DrawTarget target(kWidth, kHeight, 0xFF336699);
        target.graphics.SetInterpolationMode(lx2d::InterpolationModeNearestNeighbor);
        region.drawTo(target.graphics, 0, 0, kWidth, kHeight, 1.0f, 0, 0, -1, -1);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool held = x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height;
                EXPECT_EQ(target.pixel(x, y), held ? expected(x, y) : 0xFF336699u) << x << "," << y;
            }

        const int left = std::max(c.left, 0), top = std::max(c.top, 0);
        const int right = std::min(c.left + c.width, kWidth), bottom = std::min(c.top + c.height, kHeight);
        if (right <= left || bottom <= top)
            continue;
        const FrameImage whole = load(kWidth, kHeight, c.bytesPerPixel);
        DrawTarget fromRegion(17, 13, 0xFF000000), fromWhole(17, 13, 0xFF000000);
        for (DrawTarget* t : {&fromRegion, &fromWhole})
            t->graphics.SetInterpolationMode(lx2d::InterpolationModeHighQualityBicubic);
        const int w = right - left, h = bottom - top;
        region.drawTo(fromRegion.graphics, 1, 2, 2 * w + 1, 2 * h + 1, 1.0f, left, top, w, h);
        whole.drawTo(fromWhole.graphics, 1, 2, 2 * w + 1, 2 * h + 1, 1.0f, left, top, w, h);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 17; ++x)
                ASSERT_EQ(fromRegion.pixel(x, y), fromWhole.pixel(x, y)) << x << "," << y;
    }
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

// Rows padded to whole 4-byte words, as the host pads them: a picture one to three pixels
// wide then has the pitch a four-sample picture would have, and is still read as the three
// samples asked for. Wider pictures of four samples keep their alpha.
TEST(ImageFrameImageDraw, NarrowPicturesWithWordPaddedRowsAreReadAsThreeSamples)
{
    struct Case {
        int width, bytesPerPixel, padding;
        bool alpha;
    };
    const Case cases[] = {{1, 3, 1, false}, {2, 3, 2, false}, {3, 3, 3, false},
                          {4, 3, 0, false}, {5, 3, 1, false}, {4, 4, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.bytesPerPixel) + " bytes a pixel");
        const FrameImage image = load(c.width, 2, c.bytesPerPixel, 0x80, c.padding);
        EXPECT_EQ(image.hasAlpha(), c.alpha);
        DrawTarget target(c.width, 2, 0xFF000000);
        target.graphics.SetInterpolationMode(lx2d::InterpolationModeNearestNeighbor);
        image.drawTo(target.graphics, 0, 0, c.width, 2, 1.0f, 0, 0, -1, -1);
        if (c.alpha)
            continue; // half-covered pixels: the colours are checked on the opaque cases
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(target.pixel(x, y), expected(x, y)) << x << "," << y;
    }

    // At 16 bits only a picture one pixel wide is ambiguous: six bytes padded to eight.
    cPtr<MemoryImage> picture(new MemoryImage(1, 1, 6, 2));
    const uint16_t samples[3] = {0, 65535, 0}; // green
    std::memcpy(picture->getPixels(), samples, sizeof samples);
    FrameImage image;
    cPtr<tplugin::iSource> input(new lxtest::FakeSource(nullptr));
    cPtr<tplugin::iResult> result(new OnePictureResult(picture));
    ASSERT_TRUE(image.loadFrame(input, result, 0, true, false, true));
    EXPECT_FALSE(image.hasAlpha());
    DrawTarget target(1, 1, 0xFF000000);
    image.drawTo(target.graphics, 0, 0, 1, 1, 1.0f, 0, 0, -1, -1);
    EXPECT_EQ(target.pixel(0, 0), 0xFF00FF00u);
}

TEST(ImageFrameImageDraw, EmptyImageDrawsNothing)
{
    const FrameImage image;
    DrawTarget target(2, 2, 0xFF123456);
    image.drawTo(target.graphics, 0, 0, 2, 2, 1.0f, 0, 0, -1, -1);
    EXPECT_EQ(target.pixel(1, 1), 0xFF123456u);
}
