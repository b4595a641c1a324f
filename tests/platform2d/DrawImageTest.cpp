// Drawing bitmaps: colour matrices, source rectangles off the edge, scaling filters and turned pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Canvas.h"

using namespace lx2d;
using lx2dtest::Canvas;
using lx2dtest::Sample;

namespace {

ColorMatrix identityMatrix()
{
    ColorMatrix m{};
    for (int i = 0; i < 5; ++i)
        m.m[i][i] = 1.0f;
    return m;
}

ColorMatrix opacityMatrix(float opacity)
{
    ColorMatrix m = identityMatrix();
    m.m[3][3] = opacity;
    return m;
}

} // namespace

TEST(ColorMatrixTest, OpacityScalesAlphaOfFlatColours)
{
    Canvas src(4, 4, PixelFormat32bppARGB);
    src.fill(Sample{50, 100, 200, 255});
    ImageAttributes attributes;
    const ColorMatrix half = opacityMatrix(0.5f);
    ASSERT_EQ(attributes.SetColorMatrix(&half, ColorMatrixFlagsDefault, ColorAdjustTypeBitmap), Ok);

    // Onto transparent: the colour unchanged, alpha 255 * 0.5 rounded.
    Canvas clear(4, 4, PixelFormat32bppARGB);
    Graphics gc(&clear.bitmap());
    ASSERT_EQ(gc.DrawImage(&src.bitmap(), Rect(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel, &attributes), Ok);
    EXPECT_EQ(clear.at(1, 2), (Sample{50, 100, 200, 128}));

    // Onto opaque blue: blended with weight 128 / 255.
    Canvas blue(4, 4, PixelFormat32bppARGB);
    blue.fill(Sample{255, 0, 0, 255});
    Graphics gb(&blue.bitmap());
    ASSERT_EQ(gb.DrawImage(&src.bitmap(), Rect(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel, &attributes), Ok);
    const double w = 128.0 / 255.0;
    const Sample got = blue.at(3, 3);
    EXPECT_NEAR(double(got.r), 200 * w, 1.0);
    EXPECT_NEAR(double(got.g), 100 * w, 1.0);
    EXPECT_NEAR(double(got.b), 50 * w + 255 * (1 - w), 1.0);
    EXPECT_EQ(got.a, 255u);

    // Opacity 0 draws nothing visible (the default-type matrix applies once the bitmap one is cleared).
    const ColorMatrix none = opacityMatrix(0.0f);
    attributes.SetColorMatrix(&none);
    attributes.ClearColorMatrix(ColorAdjustTypeBitmap);
    const std::vector<std::uint8_t> before = blue.memory();
    gb.DrawImage(&src.bitmap(), Rect(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel, &attributes);
    EXPECT_EQ(blue.memory(), before);
}

TEST(ColorMatrixTest, GreyAndChannelMatricesOnFlatColours)
{
    Canvas src(2, 2, PixelFormat32bppARGB);
    src.fill(Sample{50, 100, 200, 255});
    Canvas dst(2, 2, PixelFormat32bppARGB);
    Graphics g(&dst.bitmap());
    g.SetCompositingMode(CompositingModeSourceCopy);

    ColorMatrix grey{};
    for (int j = 0; j < 3; ++j) {
        grey.m[0][j] = 0.3f;
        grey.m[1][j] = 0.59f;
        grey.m[2][j] = 0.11f;
    }
    grey.m[3][3] = 0.75f;
    grey.m[4][4] = 1.0f;
    ImageAttributes greyAttributes;
    greyAttributes.SetColorMatrix(&grey);
    ASSERT_EQ(g.DrawImage(&src.bitmap(), Rect(0, 0, 2, 2), 0, 0, 2, 2, UnitPixel, &greyAttributes), Ok);
    const double level = 0.3 * 200 + 0.59 * 100 + 0.11 * 50;
    const Sample s = dst.at(0, 1);
    EXPECT_NEAR(double(s.r), level, 1.0);
    EXPECT_NEAR(double(s.g), level, 1.0);
    EXPECT_NEAR(double(s.b), level, 1.0);
    EXPECT_NEAR(double(s.a), 255 * 0.75, 1.0);

    // The identity with the blue-to-blue entry 0: red, green and alpha kept, blue gone.
    ColorMatrix noBlue = identityMatrix();
    noBlue.m[2][2] = 0.0f;
    ImageAttributes noBlueAttributes;
    noBlueAttributes.SetColorMatrix(&noBlue, ColorMatrixFlagsDefault, ColorAdjustTypeBitmap);
    ASSERT_EQ(g.DrawImage(&src.bitmap(), Rect(0, 0, 2, 2), 0, 0, 2, 2, UnitPixel, &noBlueAttributes), Ok);
    EXPECT_EQ(dst.at(1, 1), (Sample{0, 100, 200, 255}));

    // An offset row lifts a channel; results clamp at full.
    ColorMatrix lift = identityMatrix();
    lift.m[4][0] = 0.5f;
    ImageAttributes liftAttributes;
    liftAttributes.SetColorMatrix(&lift);
    g.DrawImage(&src.bitmap(), Rect(0, 0, 2, 2), 0, 0, 2, 2, UnitPixel, &liftAttributes);
    EXPECT_EQ(dst.at(0, 0).r, 255u);
    EXPECT_EQ(dst.at(0, 0).g, 100u);
}

TEST(ColorMatrixTest, SixteenBitSourcesKeepTheirPrecision)
{
    Canvas src(3, 2, PixelFormat64bppARGB);
    src.set(0, 0, Sample{1, 1000, 65534, 65535});
    src.set(1, 0, Sample{300, 301, 302, 40000});
    src.set(2, 0, Sample{12345, 0, 65535, 1});
    src.set(0, 1, Sample{7, 8, 9, 65535});
    Canvas dst(3, 2, PixelFormat64bppARGB);
    Graphics g(&dst.bitmap());
    g.SetCompositingMode(CompositingModeSourceCopy);
    ASSERT_EQ(g.DrawImage(&src.bitmap(), 0, 0), Ok);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(dst.at(x, y), src.at(x, y));

    // Opacity through a matrix: colours exact, alpha halved in 16-bit steps.
    Canvas faded(3, 2, PixelFormat64bppARGB);
    Graphics gf(&faded.bitmap());
    ImageAttributes attributes;
    const ColorMatrix half = opacityMatrix(0.5f);
    attributes.SetColorMatrix(&half);
    ASSERT_EQ(gf.DrawImage(&src.bitmap(), Rect(0, 0, 3, 2), 0, 0, 3, 2, UnitPixel, &attributes), Ok);
    EXPECT_EQ(faded.at(0, 0), (Sample{1, 1000, 65534, 32768}));
    EXPECT_EQ(faded.at(1, 0), (Sample{300, 301, 302, 20000}));

    // A 48bpp picture onto 64bpp arrives opaque with its samples unchanged.
    Canvas rgb48(1, 1, PixelFormat48bppRGB);
    rgb48.set(0, 0, Sample{11, 22, 33, 0});
    Canvas argb64(1, 1, PixelFormat64bppARGB);
    Graphics g64(&argb64.bitmap());
    g64.DrawImage(&rgb48.bitmap(), 0, 0);
    EXPECT_EQ(argb64.at(0, 0), (Sample{11, 22, 33, 65535}));
}

// The source rectangle is clipped to the picture: the part outside is not drawn (no read beyond the picture, no
// write where it would have landed) and the mapping of the rest is kept.
TEST(DrawImageTest, SourceRectangleOffTheEdgeIsClipped)
{
    Canvas src(8, 8, PixelFormat32bppARGB);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            src.set(x, y, Sample{unsigned(x * 10), unsigned(y * 10), 200, 255});

    Canvas dst(24, 24, PixelFormat32bppARGB);
    dst.randomise(1);
    const std::vector<std::uint8_t> before = dst.memory();
    Graphics g(&dst.bitmap());
    g.SetCompositingMode(CompositingModeSourceCopy);
    ASSERT_EQ(g.DrawImage(&src.bitmap(), Rect(10, 10, 8, 8), -4, -4, 8, 8, UnitPixel), Ok);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            if (x >= 14 && x < 18 && y >= 14 && y < 18) {
                EXPECT_EQ(dst.at(x, y), (Sample{unsigned((x - 14) * 10), unsigned((y - 14) * 10), 200, 255}));
            } else {
                const std::size_t o = std::size_t(dst.pixel(x, y) - dst.memory().data());
                EXPECT_EQ(0, std::memcmp(&dst.memory()[o], &before[o], 4)) << x << "," << y;
            }
        }

    // Scaled: a 4 x 2 window over a 2 x 2 picture, two pixels to the left of it, drawn twice as large.
    Canvas tiny(2, 2, PixelFormat32bppARGB);
    tiny.fill(Sample{1, 2, 3, 255});
    Canvas wide(8, 4, PixelFormat32bppARGB);
    Graphics gw(&wide.bitmap());
    gw.SetInterpolationMode(InterpolationModeNearestNeighbor);
    ASSERT_EQ(gw.DrawImage(&tiny.bitmap(), Rect(0, 0, 8, 4), -2, 0, 4, 2, UnitPixel), Ok);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(wide.at(x, y).a, x >= 4 ? 255u : 0u) << x << "," << y;

    // Entirely outside: nothing drawn, no failure.
    const std::vector<std::uint8_t> untouched = dst.memory();
    EXPECT_EQ(g.DrawImage(&src.bitmap(), Rect(0, 0, 8, 8), 100, -50, 8, 8, UnitPixel), Ok);
    EXPECT_EQ(dst.memory(), untouched);
}

TEST(DrawImageTest, ScalingFilters)
{
    // Nearest neighbour repeats each pixel.
    Canvas src(2, 2, PixelFormat32bppARGB);
    src.set(0, 0, Sample{10, 0, 0, 255});
    src.set(1, 0, Sample{20, 0, 0, 255});
    src.set(0, 1, Sample{30, 0, 0, 255});
    src.set(1, 1, Sample{40, 0, 0, 255});
    Canvas big(4, 4, PixelFormat32bppARGB);
    Graphics gb(&big.bitmap());
    gb.SetInterpolationMode(InterpolationModeNearestNeighbor);
    ASSERT_EQ(gb.DrawImage(&src.bitmap(), 0, 0, 4, 4), Ok);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(big.at(x, y).b, unsigned(10 + (x / 2) * 10 + (y / 2) * 20));

    // A flat picture stays exactly flat through every filter, up and down.
    Canvas flat(5, 3, PixelFormat32bppARGB);
    flat.fill(Sample{17, 99, 201, 255});
    for (InterpolationMode mode : {InterpolationModeBilinear, InterpolationModeBicubic,
                                   InterpolationModeHighQualityBilinear, InterpolationModeHighQualityBicubic}) {
        Canvas up(13, 7, PixelFormat32bppARGB), down(2, 1, PixelFormat32bppARGB);
        Graphics gu(&up.bitmap()), gd(&down.bitmap());
        gu.SetInterpolationMode(mode);
        gd.SetInterpolationMode(mode);
        gu.DrawImage(&flat.bitmap(), 0, 0, 13, 7);
        gd.DrawImage(&flat.bitmap(), 0, 0, 2, 1);
        EXPECT_EQ(up.at(6, 3), (Sample{17, 99, 201, 255})) << mode;
        EXPECT_EQ(up.at(12, 6), (Sample{17, 99, 201, 255})) << mode;
        EXPECT_EQ(down.at(1, 0), (Sample{17, 99, 201, 255})) << mode;
    }

    // Shrinking a fine checkerboard by four in the high-quality bilinear mode averages each 4 x 4 block.
    Canvas checker(16, 16, PixelFormat32bppARGB);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const unsigned v = ((x + y) % 2) ? 255 : 0;
            checker.set(x, y, Sample{v, v, v, 255});
        }
    Canvas small(4, 4, PixelFormat32bppARGB);
    Graphics gs(&small.bitmap());
    gs.SetInterpolationMode(InterpolationModeHighQualityBilinear);
    gs.DrawImage(&checker.bitmap(), 0, 0, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_NEAR(double(small.at(x, y).g), 127.5, 1.0) << x << "," << y;
}

// A quarter turn puts every source pixel on one whole destination pixel.
TEST(DrawImageTest, QuarterTurnMapsPixelsExactly)
{
    Canvas src(3, 2, PixelFormat32bppARGB);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            src.set(i, j, Sample{unsigned(1 + i + 3 * j), 50, 60, 255});
    Canvas dst(16, 12, PixelFormat32bppARGB);
    Graphics g(&dst.bitmap());
    g.TranslateTransform(10.0f, 5.0f);
    g.RotateTransform(90.0f); // prepended: turn first, then move
    ASSERT_EQ(g.DrawImage(&src.bitmap(), 0, 0), Ok);
    // A source pixel centre (i + 0.5, j + 0.5) turns to (-(j + 0.5), i + 0.5) and moves to (9.5 - j, 5.5 + i).
    int drawn = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            if (dst.at(x, y).a != 0)
                ++drawn;
    EXPECT_EQ(drawn, 6);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dst.at(9 - j, 5 + i), src.at(i, j)) << i << "," << j;
}

TEST(DrawImageTest, DrawingABitmapOntoItselfReadsTheOriginal)
{
    Canvas c(5, 1, PixelFormat32bppARGB);
    for (int x = 0; x < 5; ++x)
        c.set(x, 0, Sample{unsigned(10 * (x + 1)), 0, 0, 255});
    Graphics g(&c.bitmap());
    ASSERT_EQ(g.DrawImage(&c.bitmap(), 1, 0), Ok);
    const unsigned want[5] = {10, 10, 20, 30, 40};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(c.at(x, 0).b, want[x]);
}

TEST(DrawImageTest, BadArgumentsAreReportedAndDrawNothing)
{
    Canvas src(2, 2, PixelFormat32bppARGB);
    Canvas dst(2, 2, PixelFormat32bppARGB);
    Graphics g(&dst.bitmap());
    EXPECT_EQ(g.DrawImage(static_cast<const Bitmap*>(nullptr), 0, 0), InvalidParameter);
    EXPECT_EQ(g.DrawImage(&src.bitmap(), RectF(0, 0, 2, 2), 0, 0, 2, 2, UnitPoint), InvalidParameter);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    BitmapData data;
    src.bitmap().LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data);
    EXPECT_EQ(g.DrawImage(&src.bitmap(), 0, 0), WrongState);
    src.bitmap().UnlockBits(&data);
}

// Where a cubic filter overshoots an alpha edge, the colour must stay the picture's colour:
// clamping alpha alone would divide the overshoot into the colour and brighten it.
TEST(DrawImageTest, CubicOvershootAtAnAlphaEdgeKeepsTheColour)
{
    Canvas edge(8, 1, PixelFormat32bppARGB);
    for (int x = 0; x < 8; ++x)
        edge.set(x, 0, Sample{100, 150, 200, x < 4 ? 0u : 255u});
    for (InterpolationMode mode : {InterpolationModeBicubic, InterpolationModeHighQualityBicubic}) {
        Canvas wide(40, 1, PixelFormat32bppARGB);
        Graphics g(&wide.bitmap());
        g.SetInterpolationMode(mode);
        ASSERT_EQ(g.DrawImage(&edge.bitmap(), 0, 0, 40, 1), Ok);
        for (int x = 0; x < 40; ++x) {
            const Sample s = wide.at(x, 0);
            if (s.a < 16)
                continue; // too faint for its colour to be meaningful in 8 bits
            EXPECT_NEAR(double(s.b), 100.0, 2.0) << mode << " x=" << x;
            EXPECT_NEAR(double(s.g), 150.0, 2.0) << mode << " x=" << x;
            EXPECT_NEAR(double(s.r), 200.0, 2.0) << mode << " x=" << x;
        }
    }
}

// A scaled layer that is mostly transparent, as text layers are: an opaque block and a half-transparent strip on
// other rows, drawn larger and smaller onto a flat target of every format. Far from any ink, blending over leaves
// the target as it was, but a colour matrix that lifts alpha, or copying, reaches every pixel; inside the opaque
// block the block's colour lands exactly.
class ScaledLayerTest : public ::testing::TestWithParam<PixelFormat> {};

TEST_P(ScaledLayerTest, TransparentPartsTouchTheTargetOnlyWhenTheyMust)
{
    const PixelFormat format = GetParam();
    const unsigned full = lx2dtest::isDeep(format) ? 65535u : 255u;
    const unsigned unit = full / 255u; // 257 for 16-bit samples
    const Sample ink{30, 140, 220, 255}, target{200u * unit, 60u * unit, 20u * unit, full};

    struct Block {
        int x0, y0, x1, y1;
    };
    const Block solid{16, 6, 44, 22}, strip{2, 24, 10, 28};
    for (PixelFormat sourceFormat : {PixelFormat32bppARGB, PixelFormat64bppARGB}) {
        Canvas src(60, 30, sourceFormat);
        const unsigned su = lx2dtest::isDeep(sourceFormat) ? 257u : 1u;
        for (int y = solid.y0; y < solid.y1; ++y)
            for (int x = solid.x0; x < solid.x1; ++x)
                src.set(x, y, Sample{ink.b * su, ink.g * su, ink.r * su, 255u * su});
        for (int y = strip.y0; y < strip.y1; ++y)
            for (int x = strip.x0; x < strip.x1; ++x)
                src.set(x, y, Sample{90u * su, 90u * su, 90u * su, 128u * su});

        struct Case {
            int width, height;
            InterpolationMode mode;
            bool liftAlpha, copy;
        };
        const Case cases[] = {
            {120, 60, InterpolationModeBilinear, false, false},
            {33, 16, InterpolationModeHighQualityBicubic, false, false},
            {120, 60, InterpolationModeHighQualityBilinear, true, false},
            {33, 16, InterpolationModeBicubic, false, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "source " << sourceFormat << ", " << c.width << " x " << c.height << ", mode " << c.mode
                         << (c.liftAlpha ? ", alpha lifted" : "") << (c.copy ? ", copied" : ""));
            Canvas dst(130, 65, format);
            dst.fill(target);
            Graphics g(&dst.bitmap());
            g.SetInterpolationMode(c.mode);
            g.SetCompositingMode(c.copy ? CompositingModeSourceCopy : CompositingModeSourceOver);
            ColorMatrix lift = identityMatrix();
            lift.m[4][3] = 0.5f;
            ImageAttributes attributes;
            attributes.SetColorMatrix(&lift, ColorMatrixFlagsDefault, ColorAdjustTypeBitmap);
            ASSERT_EQ(g.DrawImage(&src.bitmap(), Rect(0, 0, c.width, c.height), 0, 0, 60, 30, UnitPixel,
                                  c.liftAlpha ? &attributes : nullptr),
                      Ok);

            // How far, in source pixels, a destination pixel's filter reaches.
            const double sx = c.width / 60.0, sy = c.height / 30.0;
            const double reach =
                (c.mode == InterpolationModeBilinear || c.mode == InterpolationModeHighQualityBilinear ? 1.0 : 2.0) *
                    std::max(1.0, 1.0 / std::min(sx, sy)) +
                1.0;
            auto distance = [](double u, double v, const Block& b) {
                const double du = std::max({b.x0 - u, 0.0, u - b.x1}), dv = std::max({b.y0 - v, 0.0, v - b.y1});
                return std::max(du, dv);
            };
            int far = 0, inside = 0;
            for (int y = 0; y < 65; ++y)
                for (int x = 0; x < 130; ++x) {
                    const double u = (x + 0.5) / sx, v = (y + 0.5) / sy;
                    const Sample got = dst.at(x, y);
                    if (x >= c.width || y >= c.height) {
                        EXPECT_EQ(got, target) << "beyond the picture at " << x << "," << y;
                    } else if (distance(u, v, solid) > reach && distance(u, v, strip) > reach) {
                        ++far;
                        if (c.copy) {
                            EXPECT_EQ(got, (Sample{0, 0, 0, lx2dtest::hasAlpha(format) ? 0u : full})) << x << "," << y;
                        } else if (c.liftAlpha) {
                            // Black at half opacity over the target.
                            EXPECT_NEAR(double(got.r), 0.5 * target.r, 1.0 * unit) << x << "," << y;
                            EXPECT_NEAR(double(got.b), 0.5 * target.b, 1.0 * unit) << x << "," << y;
                            EXPECT_EQ(got.a, full);
                        } else {
                            EXPECT_EQ(got, target) << x << "," << y;
                        }
                    } else if (u > solid.x0 + reach && u < solid.x1 - reach && v > solid.y0 + reach &&
                               v < solid.y1 - reach) {
                        ++inside;
                        EXPECT_EQ(got, (Sample{ink.b * unit, ink.g * unit, ink.r * unit, full})) << x << "," << y;
                    } else if (distance(u, v, solid) == 0.0) {
                        // At the block's edge some ink always lands.
                        EXPECT_NE(got, target) << x << "," << y;
                    }
                }
            EXPECT_GT(far, 100);
            EXPECT_GT(inside, 0);
        }
    }
}

// A layer drawn mirrored, scaled up and down, lands where the same layer drawn upright lands, mirrored: each
// destination pixel reads the same source pixels from the other side, so only the summing order (and with it a
// rounding step) may differ. Ink lies in patches with transparent gaps between them, so that a row filtered
// only about its ink must still read every pixel its taps reach.
TEST(DrawImageTest, MirroredScaledLayersMatchUprightOnesMirrored)
{
    Canvas src(40, 12, PixelFormat32bppARGB);
    for (int y = 2; y < 10; ++y) {
        for (int x = 3; x < 9; ++x)
            src.set(x, y, Sample{40, 200, 120, 255});
        for (int x = 22; x < 25; ++x)
            src.set(x, y, Sample{250, 30, 10, 160});
        src.set(35, y, Sample{10, 10, 240, 90});
    }
    struct Case {
        int width, height;
        InterpolationMode mode;
    };
    for (const Case c : {Case{100, 30, InterpolationModeBilinear}, Case{100, 30, InterpolationModeHighQualityBicubic},
                         Case{23, 7, InterpolationModeHighQualityBilinear}, Case{23, 7, InterpolationModeBicubic}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << ", mode " << c.mode);
        const Sample target{20, 60, 200, 255};
        Canvas upright(c.width, c.height, PixelFormat32bppARGB), mirrored(c.width, c.height, PixelFormat32bppARGB);
        upright.fill(target);
        mirrored.fill(target);
        Graphics gu(&upright.bitmap()), gm(&mirrored.bitmap());
        gu.SetInterpolationMode(c.mode);
        gm.SetInterpolationMode(c.mode);
        gm.TranslateTransform(float(c.width), 0.0f);
        gm.ScaleTransform(-1.0f, 1.0f);
        const Rect whole(0, 0, c.width, c.height);
        ASSERT_EQ(gu.DrawImage(&src.bitmap(), whole, 0, 0, 40, 12, UnitPixel, nullptr), Ok);
        ASSERT_EQ(gm.DrawImage(&src.bitmap(), whole, 0, 0, 40, 12, UnitPixel, nullptr), Ok);
        int inked = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const Sample a = upright.at(c.width - 1 - x, y), b = mirrored.at(x, y);
                EXPECT_NEAR(double(b.r), double(a.r), 1.0) << x << "," << y;
                EXPECT_NEAR(double(b.g), double(a.g), 1.0) << x << "," << y;
                EXPECT_NEAR(double(b.b), double(a.b), 1.0) << x << "," << y;
                inked += !(a == target);
            }
        EXPECT_GT(inked, c.width) << "the layer was to show";
    }
}

// A picture drawn in bands, each by its own Graphics whose image clip is the band, is byte for byte the picture
// drawn whole: on every road (whole-pixel shift, enlarged and shrunk at fractional places, under a scaling
// transform, turned), with a colour matrix, transparent margins on the source, and bands of odd heights and
// widths; and outside its clip a drawing leaves the target as it was.
TEST(DrawImageTest, DrawnInClippedBandsIsDrawnWhole)
{
    Canvas source(23, 17, PixelFormat32bppARGB);
    source.randomise(5);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (x < 4 || y < 3 || x > 19)
                source.pixel(x, y)[3] = 0;
    const ColorMatrix fade = opacityMatrix(0.7f);
    ImageAttributes attributes;
    attributes.SetColorMatrix(&fade, ColorMatrixFlagsDefault, ColorAdjustTypeBitmap);

    struct Case {
        const char* name;
        RectF destination;
        RectF from; // source rectangle
        float scale, turn;
        InterpolationMode mode;
        bool fade;
    };
    const Case cases[] = {
        {"shifted", {3, 4, 23, 17}, {0, 0, 23, 17}, 1.0f, 0.0f, InterpolationModeHighQualityBicubic, false},
        {"shifted off the edge", {-5, 30, 23, 17}, {0, 0, 23, 17}, 1.0f, 0.0f, InterpolationModeDefault, true},
        {"enlarged",
         {2.3f, -1.7f, 51.5f, 40.25f},
         {0, 0, 23, 17},
         1.0f,
         0.0f,
         InterpolationModeHighQualityBicubic,
         true},
        {"shrunk", {5.5f, 3.25f, 11.2f, 9.6f}, {1, 2, 21, 15}, 1.0f, 0.0f, InterpolationModeHighQualityBilinear, false},
        {"under a scale", {7, 5, 48, 29}, {0, 0, 23, 17}, 0.6f, 0.0f, InterpolationModeHighQualityBicubic, true},
        {"turned", {9, 2, 30, 25}, {0, 0, 23, 17}, 1.0f, 17.0f, InterpolationModeBilinear, false},
    };
    const PixelFormat formats[] = {PixelFormat24bppRGB, PixelFormat32bppARGB};
    const int bandSizes[][2] = {{45, 1}, {45, 7}, {11, 16}}; // width, height
    for (const Case& c : cases)
        for (const PixelFormat format : formats) {
            SCOPED_TRACE(std::string(c.name) + (format == PixelFormat24bppRGB ? " onto 24-bit" : " onto 32-bit"));
            auto draw = [&](Canvas& target, const Rect* clip) {
                Graphics g(&target.bitmap());
                g.ScaleTransform(c.scale, c.scale);
                g.RotateTransform(c.turn);
                g.SetInterpolationMode(c.mode);
                if (clip) {
                    ASSERT_EQ(g.SetImageClip(*clip), Ok);
                }
                ASSERT_EQ(g.DrawImage(&source.bitmap(), c.destination, c.from.X, c.from.Y, c.from.Width, c.from.Height,
                                      UnitPixel, c.fade ? &attributes : nullptr),
                          Ok);
            };
            Canvas original(45, 37, format);
            original.randomise(11);
            Canvas whole(45, 37, format);
            whole.memory() = original.memory();
            draw(whole, nullptr);
            ASSERT_NE(whole.memory(), original.memory()) << "the picture was to show";

            for (const auto& size : bandSizes) {
                Canvas banded(45, 37, format);
                banded.memory() = original.memory();
                for (int y = 0; y < banded.height(); y += size[1])
                    for (int x = 0; x < banded.width(); x += size[0]) {
                        const Rect band(x, y, size[0], size[1]);
                        draw(banded, &band);
                    }
                EXPECT_EQ(banded.memory(), whole.memory()) << size[0] << " x " << size[1] << " bands";
            }

            // One band alone: inside it the whole drawing's pixels, outside it the original ones.
            Canvas one(45, 37, format);
            one.memory() = original.memory();
            const Rect band(0, 10, 45, 9);
            draw(one, &band);
            for (int y = 0; y < one.height(); ++y) {
                Canvas& expected = (y >= 10 && y < 19) ? whole : original;
                const std::size_t row = std::size_t(y) * std::size_t(one.stride());
                EXPECT_TRUE(std::equal(one.memory().begin() + std::ptrdiff_t(row),
                                       one.memory().begin() + std::ptrdiff_t(row + one.stride()),
                                       expected.memory().begin() + std::ptrdiff_t(row)))
                    << "row " << y;
            }
        }

    Canvas target(5, 5, PixelFormat32bppARGB);
    Graphics g(&target.bitmap());
    EXPECT_EQ(g.SetImageClip(Rect(0, 0, 3, -1)), InvalidParameter);
}

INSTANTIATE_TEST_SUITE_P(AllFormats, ScaledLayerTest,
                         ::testing::Values(PixelFormat24bppRGB, PixelFormat32bppARGB, PixelFormat48bppRGB,
                                           PixelFormat64bppARGB),
                         lx2dtest::formatName);
