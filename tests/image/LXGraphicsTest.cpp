/*
 * Checks a drawing surface that has a nominal size and a bitmap of that size times a scale: the
 * bitmap's dimensions, drawing in nominal coordinates, effects and blur in place, and drawing onto
 * a target. Each test builds its own surfaces, draws through the surface's graphics, then reads
 * bytes back from the bitmap or pixels from a target. A bitmap locked for reading is unlocked
 * before the test ends or locks it again. The last test shares one byte vector between surfaces,
 * so there the order in which they are built and destroyed matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawTarget.h"
#include "image/ImageEffect.h"
#include "image/LXGraphics.h"
#include "lx2d/Brush.h"
#include "lx2d/Pen.h"

using namespace allplugins;
using lxtest::DrawTarget;

namespace {

// Changes no pixels and keeps a copy of each region it is handed, so a test can count the calls
// and read the geometry. The pointers in a copy still refer to the surface's bitmap and mean
// nothing once the surface is gone.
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

    // 3 x 0.5 = 1.5 on each side, which tells truncation to 1 from rounding up to 2.
    LXGraphics tiny(3, 3, 0.5f, 0.5f);
    EXPECT_EQ(tiny.getBitmap()->GetWidth(), 1u);
    EXPECT_EQ(tiny.getBitmap()->GetHeight(), 1u);
}

TEST(ImageLXGraphics, DrawingUsesNominalCoordinates)
{
    // Nominal (100, 50) is the far corner of the 50 x 25 bitmap, so the line below runs from
    // corner to corner of it.
    LXGraphics surface(100, 50, 0.5f, 0.5f);
    lx2d::Pen pen(lx2d::Color(255, 255, 255), 2.0f);
    surface.getGraphics()->DrawLine(&pen, 0.0f, 0.0f, 100.0f, 50.0f);
    lx2d::BitmapData data;
    const lx2d::Rect whole(0, 0, 50, 25);
    ASSERT_EQ(surface.getBitmap()->LockBits(&whole, lx2d::ImageLockModeRead, lx2d::PixelFormat32bppARGB, &data),
              lx2d::Ok);
    const auto* pixels = static_cast<const unsigned char*>(data.Scan0);
    // A new surface is transparent, so a non-zero alpha byte means the pen reached that pixel.
    // Rows are stepped by the stride, which need not be 4 x width.
    auto alpha = [&](int x, int y) { return pixels[y * data.Stride + 4 * x + 3]; };
    for (int x = 4; x < 46; x += 6)
        EXPECT_GT(alpha(x, x / 2), 0) << x; // on the bitmap's diagonal
    // The diagonal passes column 40 at row 20 and column 5 at about row 2, so both of these pixels
    // lie far from the stroke and its soft edges.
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
    // Equal pointers mean the effect reads the pixels it overwrites, so an effect that looks at
    // neighbouring pixels meets its own results.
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
    // 10 x 0.05 = 0.5 truncates to a width of 0 although the height stays 10: one empty side is
    // enough to leave no pixels.
    LXGraphics empty(10, 10, 0.05f, 1.0f);
    EXPECT_EQ(empty.scaledWidth(), 0);
    RegionRecorder recorder;
    empty.applyEffect(recorder);
    EXPECT_TRUE(recorder.regions.empty());
    DrawTarget target(10, 10, 0xFF102030);
    // The graphics pointer is used even here, so an empty surface must still supply one that
    // accepts calls.
    empty.getGraphics()->Clear(lx2d::Color(0xFFFFFFFF));
    empty.drawTo(target.graphics, 0, 0, true);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(target.pixel(x, y), 0xFF102030u);
}

TEST(ImageLXGraphics, NewSurfaceDrawsGrey)
{
    // Nothing sets greyscale or opacity on this surface, so the grey result comes from the
    // defaults.
    LXGraphics surface(4, 4, 1.0f, 1.0f);
    surface.getGraphics()->Clear(lx2d::Color(255, 100, 200, 50));
    surface.setInterpolationMode(kNearest);
    DrawTarget target(6, 6, 0xFF000000);
    surface.drawTo(target.graphics, 1, 1, false);
    // 0.3 x 100 + 0.59 x 200 + 0.11 x 50 = 153.5
    for (int c : {target.red(2, 2), target.green(2, 2), target.blue(2, 2)}) {
        // The exact value lies halfway between two integers, so either way of rounding is
        // accepted.
        EXPECT_GE(c, 153);
        EXPECT_LE(c, 154);
    }
    // Drawn at (1, 1), the 4 x 4 surface covers 1 to 4 on both axes, leaving pixels 0 and 5 as
    // they were.
    EXPECT_EQ(target.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(target.pixel(5, 5), 0xFF000000u);
    // Drawing leaves the surface's interpolation mode set on the target, so a caller that needs
    // another mode afterwards has to set it again.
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
    // Over black, half opacity halves each colour: 100 gives 50, 200 gives 100 and 50 gives 25.
    // The tolerance of 1 allows for rounding of the alpha.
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
    // The bitmap is 10 x 5, so at (3, 2) it covers columns 3 to 12 and rows 2 to 6. The checks
    // take the last pixel inside and the first one outside on each axis.
    surface.drawTo(own.graphics, 3, 2, false);
    EXPECT_EQ(own.pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(own.pixel(12, 6), 0xFFFF0000u);
    EXPECT_EQ(own.pixel(13, 6), 0xFF000000u);
    EXPECT_EQ(own.pixel(12, 7), 0xFF000000u);

    DrawTarget nominal(30, 20, 0xFF000000);
    // With the last argument true the same bitmap is stretched to the nominal 20 x 10, covering
    // columns 3 to 22 and rows 2 to 11.
    surface.drawTo(nominal.graphics, 3, 2, true);
    EXPECT_EQ(nominal.pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(nominal.pixel(22, 11), 0xFFFF0000u);
    EXPECT_EQ(nominal.pixel(23, 11), 0xFF000000u);
    EXPECT_EQ(nominal.pixel(22, 12), 0xFF000000u);
    EXPECT_EQ(nominal.pixel(2, 2), 0xFF000000u);
}

// A surface's scale is kept where its bitmap fits the layer limit, and lowered to the largest that fits where it
// would not; scales that are not positive numbers give an empty surface.
TEST(ImageLXGraphics, LayerScaleWithinTheSizeLimit)
{
    // Each side is truncated before multiplying, as the bitmap's own size is, and the product is
    // taken in 64 bits so that large layers cannot overflow an int.
    const auto pixels = [](int w, int h, float s) {
        return static_cast<long long>(static_cast<float>(w) * s) * static_cast<long long>(static_cast<float>(h) * s);
    };
    struct Case {
        int width, height;
        float scale;
        bool kept;
    };
    const Case cases[] = {
        {1920, 1080, 2.0f, true},                               // 8.3 million pixels
        {4096, 4096, 1.0f, true},                               // exactly the limit
        {4097, 4096, 1.0f, false},  {40000, 4000, 3.5f, false}, // a huge text layer: 1.96 billion pixels asked
        {2000000, 10, 1.0f, false},                             // too wide for one bitmap, however few pixels
        {0, 100, 5.0f, true},                                   // nothing to draw either way
    };
    for (const Case& c : cases) {
        const float fitted = layerScaleWithinLimit(c.width, c.height, c.scale);
        if (c.kept) {
            // Compared exactly: a scale that fits must come back unchanged, not recomputed to
            // something close.
            EXPECT_EQ(fitted, c.scale) << c.width << " x " << c.height;
            continue;
        }
        EXPECT_LT(fitted, c.scale) << c.width << " x " << c.height;
        EXPECT_LE(pixels(c.width, c.height, fitted), kMaxLayerPixels);
        EXPECT_LE(static_cast<int>(static_cast<float>(c.width) * fitted), 1 << 20);
        // Nearly the largest that fits: a hundredth more would not.
        const float more = fitted * 1.01f;
        // Either bound may be the one that governs. For 2000000 x 10 it is the width: the scale
        // falls to about 0.524, where the height truncates to 5 and the pixels number about 5.2
        // million, and a hundredth more makes the width pass 1 << 20.
        EXPECT_TRUE(pixels(c.width, c.height, more) > kMaxLayerPixels ||
                    static_cast<int>(static_cast<float>(c.width) * more) > (1 << 20))
            << c.width << " x " << c.height;
    }
    // Infinity is greater than zero and NaN fails every ordered comparison, so a test for negative
    // or zero scales alone would let both through.
    for (float bad : {0.0f, -1.0f, std::nanf(""), INFINITY})
        EXPECT_EQ(layerScaleWithinLimit(100, 100, bad), 0.0f) << bad;
}

// The box blur worked out about the ink gives what a 3 x 3 box blur in place over the whole surface gives,
// written out here: rows top to bottom, pixels left to right, each reading the new values above and to its left,
// the outermost rows and columns kept, the sum divided by 9 and truncated. Ink in the middle of wide margins, ink
// against each edge, a single strong pixel (whose blur spreads furthest), and no ink at all.
TEST(ImageLXGraphics, BoxBlurAboutTheInkMatchesTheWholeSurface)
{
    struct Ink {
        const char* name;
        int x, y, w, h;
    };
    const Ink cases[] = {{"middle", 30, 20, 12, 6},   {"top left", 0, 0, 9, 5},       {"bottom right", 60, 40, 20, 10},
                         {"one pixel", 40, 25, 1, 1}, {"right edge", 70, 10, 10, 30}, {"none", 0, 0, 0, 0}};
    for (const bool colours : {true, false})
        for (const Ink& ink : cases) {
            SCOPED_TRACE(std::string(ink.name) + (colours ? ", all channels" : ", alpha only"));
            // A new surface is transparent, so everything outside the ink written below is zero in
            // all four channels.
            LXGraphics surface(80, 50, 1.0f, 1.0f);
            lx2d::Bitmap& bitmap = *surface.getBitmap();
            lx2d::BitmapData data;
            const lx2d::Rect whole(0, 0, 80, 50);
            ASSERT_EQ(bitmap.LockBits(&whole, lx2d::ImageLockModeRead | lx2d::ImageLockModeWrite,
                                      lx2d::PixelFormat32bppARGB, &data),
                      lx2d::Ok);
            auto* px = static_cast<unsigned char*>(data.Scan0);
            for (int y = ink.y; y < ink.y + ink.h; ++y)
                for (int x = ink.x; x < ink.x + ink.w; ++x) {
                    unsigned char* p = px + y * data.Stride + x * 4;
                    // Beyond column 71 the value passes 255 and wraps, for example 40 + 3 x 79 =
                    // 277 is stored as 21. That is harmless, as the expected bytes are copied from
                    // what was stored.
                    p[0] = static_cast<unsigned char>(40 + 3 * x);
                    p[1] = static_cast<unsigned char>(200 - y);
                    p[2] = 255;
                    // Ink alpha stays within 128 to 255, so no ink pixel is mistaken for an empty
                    // one, and the single pixel gets the full 255.
                    p[3] = static_cast<unsigned char>(ink.w == 1 ? 255 : 128 + (x * 7 + y * 13) % 128);
                }
            std::vector<unsigned char> expected(px, px + 50 * data.Stride);
            bitmap.UnlockBits(&data);
            for (int y = 1; y < 49; ++y)
                for (int x = 1; x < 79; ++x)
                    for (int b = colours ? 0 : 3; b < 4; ++b) {
                        int sum = 0;
                        // Reading new values carries ink further right and down than one pixel.
                        // For alpha 255 at (40, 25), row 24 becomes 255 / 9 = 28 at column 39, (28
                        // + 255) / 9 = 31 at column 40, 31 again at column 41, and still 3 at
                        // column 42, two columns past the ink.
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                sum += expected[(y + dy) * data.Stride + (x + dx) * 4 + b];
                        expected[y * data.Stride + x * 4 + b] = static_cast<unsigned char>(sum / 9);
                    }

            surface.boxBlur(colours);
            ASSERT_EQ(bitmap.LockBits(&whole, lx2d::ImageLockModeRead, lx2d::PixelFormat32bppARGB, &data), lx2d::Ok);
            px = static_cast<unsigned char*>(data.Scan0);
            // Differences are counted so that a wrong blur gives one failure per case rather than
            // one for each byte.
            int differing = 0;
            for (int i = 0; i < 50 * data.Stride; ++i)
                differing += px[i] != expected[static_cast<std::size_t>(i)];
            bitmap.UnlockBits(&data);
            EXPECT_EQ(differing, 0);
        }
}

// A surface in memory the caller keeps: every new surface starts transparent whatever the memory held, the memory
// is reused while it is large enough and given back when far too large, and a surface with no pixels leaves it.
TEST(ImageLXGraphics, KeptMemoryStartsTransparentAndStaysBounded)
{
    // The vector outlives every surface that draws into it, and each surface has its own block so
    // that it is destroyed before the next one takes the memory over.
    std::vector<unsigned char> pixels;
    // Looks at all four bytes of each pixel, since colour left behind under zero alpha would also
    // be a remnant of the earlier surface.
    auto allTransparent = [](LXGraphics& surface) {
        lx2d::Bitmap& bitmap = *surface.getBitmap();
        for (unsigned y = 0; y < bitmap.GetHeight(); ++y)
            for (unsigned x = 0; x < bitmap.GetWidth() * 4; ++x)
                if (bitmap.row(int(y))[x] != 0)
                    return false;
        return true;
    };
    {
        LXGraphics first(40, 20, 1.0f, 1.0f, &pixels);
        ASSERT_EQ(pixels.size(), 40u * 20u * 4u);
        const lx2d::SolidBrush white(lx2d::Color(255, 255, 255, 255));
        first.getGraphics()->FillRectangle(&white, 0, 0, 40, 20);
        EXPECT_EQ(first.getBitmap()->scan0(), pixels.data()); // drawn into the kept memory
        // (19 x 40 + 39) x 4 + 3 = 3199 is the last byte of the 3200, so the rows are packed
        // without padding and the white fill reached the end.
        EXPECT_EQ(pixels[(19 * 40 + 39) * 4 + 3], 255);
    }
    const unsigned char* held = pixels.data();
    {
        // Needs 1200 bytes and finds memory that the first surface left white, so the transparency
        // check fails unless the reused part is cleared. The unchanged address shows that nothing
        // was reallocated.
        LXGraphics smaller(30, 10, 1.0f, 1.0f, &pixels);
        EXPECT_EQ(pixels.data(), held);
        EXPECT_EQ(smaller.getBitmap()->GetWidth(), 30u);
        EXPECT_TRUE(allTransparent(smaller));
    }
    {
        LXGraphics tiny(4, 4, 1.0f, 1.0f, &pixels);
        EXPECT_EQ(pixels.size(), 4u * 4u * 4u);
        EXPECT_TRUE(allTransparent(tiny));
    }
    {
        // A width of 0 needs no memory, yet the 64 bytes from the surface before stay for a later
        // one to use.
        LXGraphics none(0, 10, 1.0f, 1.0f, &pixels);
        EXPECT_EQ(pixels.size(), 4u * 4u * 4u);
        EXPECT_FALSE(none.getBitmap()->valid());
    }
}
