// Blending onto straight-alpha bitmaps: source-over and source-copy arithmetic, 16-bit precision, and pixels that
// a drawing does not touch staying bit-identical.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Canvas.h"

using namespace lx2d;
using lx2dtest::Canvas;
using lx2dtest::Sample;

namespace {

struct Straight {
    double r, g, b, a; // 0..1
};

// Straight-alpha source-over, computed in double.
Straight over(const Straight& s, const Straight& d)
{
    const double a = s.a + d.a * (1.0 - s.a);
    if (a <= 0.0)
        return Straight{0, 0, 0, 0};
    auto mix = [&](double cs, double cd) { return (cs * s.a + cd * d.a * (1.0 - s.a)) / a; };
    return Straight{mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), a};
}

Straight fromSample(const Sample& s, double max) { return Straight{s.r / max, s.g / max, s.b / max, s.a / max}; }

void expectNear(const Sample& got, const Straight& want, double max, bool alpha, const char* what)
{
    EXPECT_NEAR(double(got.r), want.r * max, 1.0) << what;
    EXPECT_NEAR(double(got.g), want.g * max, 1.0) << what;
    EXPECT_NEAR(double(got.b), want.b * max, 1.0) << what;
    if (alpha) {
        EXPECT_NEAR(double(got.a), want.a * max, 1.0) << what;
    }
}

} // namespace

class BlendTest : public ::testing::TestWithParam<PixelFormat> {};

TEST_P(BlendTest, SourceOverMatchesStraightAlphaArithmetic)
{
    const PixelFormat format = GetParam();
    const bool deep = lx2dtest::isDeep(format);
    const double max = deep ? 65535.0 : 255.0;
    const unsigned k = deep ? 257 : 1;
    const Color source(128, 200, 100, 50);
    const Sample targets[] = {
        {30 * k, 20 * k, 10 * k, 255 * k}, // opaque
        {90 * k, 10 * k, 240 * k, 64 * k}, // partly transparent
        {7 * k, 7 * k, 7 * k, 0},          // transparent
    };
    for (const Sample& target : targets) {
        Canvas c(4, 3, format);
        c.fill(target);
        Graphics g(&c.bitmap());
        SolidBrush brush(source);
        ASSERT_EQ(g.FillRectangle(&brush, 0, 0, 4, 3), Ok);
        const Sample before = lx2dtest::hasAlpha(format) ? target : Sample{target.b, target.g, target.r, 255 * k};
        const Straight want = over(Straight{200 / 255.0, 100 / 255.0, 50 / 255.0, 128 / 255.0},
                                   fromSample(before, max));
        expectNear(c.at(2, 1), want, max, lx2dtest::hasAlpha(format), "target alpha");
    }
}

TEST_P(BlendTest, SourceCopyReplacesInsideAndLeavesOutside)
{
    const PixelFormat format = GetParam();
    const unsigned k = lx2dtest::isDeep(format) ? 257 : 1;
    Canvas c(8, 6, format);
    c.randomise(3);
    const std::vector<std::uint8_t> before = c.memory();
    Graphics g(&c.bitmap());
    g.SetCompositingMode(CompositingModeSourceCopy);
    SolidBrush brush(Color(40, 250, 5, 60));
    ASSERT_EQ(g.FillRectangle(&brush, 2, 1, 3, 2), Ok);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            if (inside) {
                const Sample s = c.at(x, y);
                EXPECT_EQ(s.r, 250 * k);
                EXPECT_EQ(s.g, 5 * k);
                EXPECT_EQ(s.b, 60 * k);
                if (lx2dtest::hasAlpha(format)) {
                    EXPECT_EQ(s.a, 40 * k);
                }
            } else {
                const std::size_t o = std::size_t(c.pixel(x, y) - c.memory().data());
                for (int i = 0; i < GetPixelFormatSize(format); ++i)
                    EXPECT_EQ(c.memory()[o + std::size_t(i)], before[o + std::size_t(i)]) << x << "," << y;
            }
        }
}

// Every drawing primitive, anti-aliased, on a random picture: pixels outside the area a primitive can reach are
// bit-identical afterwards, alpha and row padding included.
TEST_P(BlendTest, PixelsADrawingDoesNotReachStayBitIdentical)
{
    const PixelFormat format = GetParam();
    Canvas c(96, 64, format);
    c.randomise(99);
    const std::vector<std::uint8_t> before = c.memory();
    std::vector<bool> reachable(96 * 64, false);
    auto reach = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(63, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(95, x1); ++x)
                reachable[std::size_t(y * 96 + x)] = true;
    };

    Graphics g(&c.bitmap());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);

    // An ellipse: with pixel centres on whole world coordinates its device outline is centred on (25.5, 18.5)
    // with radii 15 and 10; only pixels within a pixel of it can be touched.
    SolidBrush translucent(Color(100, 255, 0, 0));
    ASSERT_EQ(g.FillEllipse(&translucent, 10, 8, 30, 20), Ok);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            const double dx = (x + 0.5 - 25.5) / 16.0, dy = (y + 0.5 - 18.5) / 11.0;
            if (dx * dx + dy * dy <= 1.0)
                reachable[std::size_t(y * 96 + x)] = true;
        }

    Font font(L"DejaVu Sans", 18.0f, FontStyleRegular, UnitPixel);
    SolidBrush white(Color(255, 255, 255, 255));
    RectF box;
    ASSERT_EQ(g.MeasureString(L"Ag", -1, &font, PointF(50, 2), &box), Ok);
    ASSERT_EQ(g.DrawString(L"Ag", -1, &font, PointF(50, 2), &white), Ok);
    reach(int(box.X) - 2, int(box.Y) - 2, int(box.GetRight()) + 2, int(box.GetBottom()) + 2);

    Pen pen(Color(200, 0, 255, 0), 3.0f);
    ASSERT_EQ(g.DrawLine(&pen, 5, 50, 40, 58), Ok);
    reach(5 - 3, 50 - 3, 40 + 3, 58 + 3);

    LinearGradientBrush gradient(RectF(60, 40, 30, 20), Color(0, 0, 0, 255), Color(255, 255, 255, 0), 30.0f);
    g.SetSmoothingMode(SmoothingModeNone);
    ASSERT_EQ(g.FillRectangle(&gradient, 60, 40, 30, 20), Ok);
    reach(60, 40, 89, 59);

    Bitmap small(6, 4, PixelFormat32bppARGB);
    Graphics sg(&small);
    sg.Clear(Color(180, 10, 200, 30));
    Matrix turn;
    turn.Translate(60.0f, 8.0f);
    turn.Rotate(30.0f);
    g.SetTransform(&turn);
    ASSERT_EQ(g.DrawImage(&small, 0, 0), Ok);
    g.ResetTransform();
    reach(60 - 2 - 1, 8 - 1, 60 + 6 + 1, 8 + 3 + 6 + 1); // box of the turned 6 x 4 picture, plus a pixel

    const int bpp = GetPixelFormatSize(format);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            if (reachable[std::size_t(y * 96 + x)])
                continue;
            const std::size_t o = std::size_t(c.pixel(x, y) - c.memory().data());
            EXPECT_EQ(0, std::memcmp(&c.memory()[o], &before[o], std::size_t(bpp))) << "pixel " << x << "," << y;
        }
        const std::size_t padding = std::size_t(c.pixel(0, y) - c.memory().data()) + std::size_t(96 * bpp);
        EXPECT_EQ(0, std::memcmp(&c.memory()[padding], &before[padding], std::size_t(c.stride() - 96 * bpp)));
    }
}

TEST_P(BlendTest, FullyTransparentDrawingChangesNothing)
{
    Canvas c(20, 12, GetParam());
    c.randomise(5);
    const std::vector<std::uint8_t> before = c.memory();
    Graphics g(&c.bitmap());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    SolidBrush none(Color(0, 255, 255, 255));
    g.FillEllipse(&none, 2, 2, 15, 8);
    LinearGradientBrush clear(PointF(0, 0), PointF(20, 0), Color(0, 255, 0, 0), Color(0, 0, 0, 255));
    g.FillRectangle(&clear, 0, 0, 20, 12);
    Pen pen(Color(0, 1, 2, 3), 4.0f);
    g.DrawRectangle(&pen, 3, 3, 10, 5);
    EXPECT_EQ(c.memory(), before);
}

// Drawn onto transparent pixels (an off-screen layer's background), a shape keeps its own colour exactly at every
// pixel it reaches, edges included: straight-alpha source-over weights the colour by the destination's alpha,
// here 0. Only the alpha follows the coverage, up to the source's own inside the shape.
TEST_P(BlendTest, ShapesOntoTransparentPixelsKeepTheirColourExactly)
{
    const PixelFormat format = GetParam();
    if (!lx2dtest::hasAlpha(format))
        GTEST_SKIP() << "no transparent pixels without alpha";
    const unsigned unit = lx2dtest::isDeep(format) ? 257u : 1u;
    for (const unsigned alpha : {255u, 128u, 3u}) {
        Canvas c(40, 20, format);
        c.fill(Sample{7 * unit, 7 * unit, 7 * unit, 0});
        Graphics g(&c.bitmap());
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        SolidBrush brush(Color(std::uint8_t(alpha), 200, 90, 30));
        ASSERT_EQ(g.FillEllipse(&brush, 2.3f, 1.6f, 35.0f, 16.5f), Ok);
        int edges = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                const Sample p = c.at(x, y);
                if (p.a == 0) {
                    EXPECT_EQ(p, (Sample{7 * unit, 7 * unit, 7 * unit, 0})) << x << "," << y;
                    continue;
                }
                EXPECT_EQ(p, (Sample{30 * unit, 90 * unit, 200 * unit, p.a})) << alpha << " at " << x << "," << y;
                EXPECT_LE(p.a, alpha * unit);
                edges += p.a < alpha * unit;
            }
        EXPECT_EQ(c.at(20, 10).a, alpha * unit);
        if (alpha > 3u) {
            EXPECT_GT(edges, 20) << "the edges were to be anti-aliased";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFormats, BlendTest,
                         ::testing::Values(PixelFormat24bppRGB, PixelFormat32bppARGB, PixelFormat48bppRGB,
                                           PixelFormat64bppARGB),
                         lx2dtest::formatName);

// A shape filled through its anti-aliased mask: inside it (full coverage) every pixel blends exactly as a pixel
// drawn without a mask would, over opaque targets and over targets that are not, and the edges lie between
// the target and the fill. Wide enough that the inside runs go block-wise.
TEST_P(BlendTest, FullyCoveredPixelsOfAShapeBlendExactlyLikeUnmaskedPixels)
{
    const PixelFormat format = GetParam();
    const unsigned max = lx2dtest::isDeep(format) ? 65535u : 255u;
    const unsigned unit = max / 255u;
    const int width = 90, height = 8;
    Canvas dst(width, height, format);
    dst.randomise(31);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Sample d = dst.at(x, y);
            if (y != 4 || x % 7 == 0)
                d.a = max; // row 4 has targets that are not opaque
            dst.set(x, y, d);
        }
    Canvas before(width, height, format);
    before.memory() = dst.memory();

    const Sample fill{200u * unit, 30u * unit, 90u * unit, 160u * unit};
    Graphics g(&dst.bitmap());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    const SolidBrush brush(Color(160, 90, 30, 200));
    // Pixel centres sit on whole world coordinates: edges at device 2.5 and 85.25 across, rows 1 to 6 whole.
    ASSERT_EQ(g.FillRectangle(&brush, 2.0f, 0.5f, 82.75f, 6.0f), Ok);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Sample d = before.at(x, y), got = dst.at(x, y);
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            if (y == 0 || y == 7 || x < 2 || x > 85) {
                EXPECT_EQ(got, d);
            } else if (x == 2 || x == 85) {
                for (unsigned c : {0u, 1u, 2u}) {
                    const unsigned gv[3] = {got.b, got.g, got.r}, dv[3] = {d.b, d.g, d.r},
                                   fv[3] = {fill.b, fill.g, fill.r};
                    EXPECT_GE(gv[c] + 1, std::min(dv[c], fv[c]));
                    EXPECT_LE(gv[c], std::max(dv[c], fv[c]) + 1);
                }
            } else if (d.a == max) {
                auto blend = [&](unsigned cs, unsigned cd) {
                    const std::uint64_t v = std::uint64_t(cs) * fill.a + std::uint64_t(cd) * (max - fill.a);
                    return unsigned((2 * v + max) / (2 * std::uint64_t(max))); // round(v / max)
                };
                EXPECT_EQ(got, (Sample{blend(fill.b, d.b), blend(fill.g, d.g), blend(fill.r, d.r), max}));
            } else {
                expectNear(got, over(fromSample(fill, max), fromSample(d, max)), max, true, "target not opaque");
            }
        }
}

// Wide rows go through the block-wise blending; every pixel must match the pixel-by-pixel arithmetic exactly:
// over an opaque pixel, round((source * alpha + target * (max - alpha)) / max).
TEST_P(BlendTest, WideRowsBlendExactlyLikeSinglePixels)
{
    const PixelFormat format = GetParam();
    if (!lx2dtest::hasAlpha(format))
        GTEST_SKIP() << "covered by the opaque formats' scalar path";
    const bool deep = lx2dtest::isDeep(format);
    const unsigned max = deep ? 65535u : 255u;
    const int width = 37, height = 6;
    Canvas src(width, height, format), dst(width, height, format);
    src.randomise(21);
    dst.randomise(22);
    std::mt19937 rng(23);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            lx2dtest::Sample s = src.at(x, y), d = dst.at(x, y);
            if (y == 1)
                s.a = max; // opaque source blocks are copied
            if (y == 2)
                s.a = 0; // transparent ones are skipped
            if (y != 3 || x % 5 != 0)
                d.a = max; // row 3 mixes in targets that are not opaque
            src.set(x, y, s);
            dst.set(x, y, d);
        }
    Canvas before(width, height, format);
    before.memory() = dst.memory();

    Graphics g(&dst.bitmap());
    ASSERT_EQ(g.DrawImage(&src.bitmap(), 0, 0), Ok);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const lx2dtest::Sample s = src.at(x, y), d = before.at(x, y), got = dst.at(x, y);
            if (d.a == max) {
                auto blend = [&](unsigned cs, unsigned cd) {
                    const std::uint64_t v = std::uint64_t(cs) * s.a + std::uint64_t(cd) * (max - s.a);
                    return unsigned((2 * v + max) / (2 * std::uint64_t(max))); // round(v / max)
                };
                EXPECT_EQ(got, (lx2dtest::Sample{blend(s.b, d.b), blend(s.g, d.g), blend(s.r, d.r), max}))
                    << x << "," << y;
            } else {
                const Straight want = over(fromSample(s, max), fromSample(d, max));
                expectNear(got, want, max, true, "target not opaque");
            }
        }
}

// One shape of two parts far apart leaves a long untouched gap in each row of its mask, between edges and inside
// runs; blending it at once must give the very bytes of drawing each part alone, whose masks have no such gap.
TEST_P(BlendTest, AShapeWithAGapBlendsLikeItsPartsDrawnApart)
{
    const PixelFormat format = GetParam();
    Canvas together(120, 24, format), apart(120, 24, format);
    together.randomise(41);
    apart.memory() = together.memory();
    const SolidBrush brush(Color(170, 240, 60, 20));
    const RectF left(2.6f, 1.3f, 40.8f, 20.5f), right(69.3f, 2.2f, 47.1f, 19.6f);

    Graphics g(&together.bitmap());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    GraphicsPath both;
    both.AddEllipse(left);
    both.AddEllipse(right);
    ASSERT_EQ(g.FillPath(&brush, &both), Ok);

    Graphics ga(&apart.bitmap());
    ga.SetSmoothingMode(SmoothingModeAntiAlias);
    ASSERT_EQ(ga.FillEllipse(&brush, left), Ok);
    ASSERT_EQ(ga.FillEllipse(&brush, right), Ok);
    EXPECT_EQ(together.memory(), apart.memory());
}

TEST(ClearTest, FillsEveryPixelExactlyWhateverTheTransform)
{
    Canvas deep(5, 4, PixelFormat64bppARGB);
    Graphics g(&deep.bitmap());
    g.ScaleTransform(0.25f, 0.25f);
    ASSERT_EQ(g.Clear(Color(128, 1, 254, 77)), Ok);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(deep.at(x, y), (Sample{77 * 257, 254 * 257, 1 * 257, 128 * 257}));

    Canvas rgb(3, 2, PixelFormat24bppRGB);
    Graphics g24(&rgb.bitmap());
    g24.Clear(Color(10, 20, 30, 40));
    EXPECT_EQ(rgb.at(2, 1), (Sample{40, 30, 20, 255}));
}

// A 16-bit target keeps 16-bit steps: a faint colour over a 16-bit background lands between 8-bit levels.
TEST(DeepPrecisionTest, BlendingOnSixteenBitTargetsKeepsFineSteps)
{
    Canvas c(2, 1, PixelFormat64bppARGB);
    c.fill(Sample{1000, 2000, 3000, 65535});
    Graphics g(&c.bitmap());
    SolidBrush brush(Color(1, 255, 255, 255)); // alpha 1/255
    ASSERT_EQ(g.FillRectangle(&brush, 0, 0, 2, 1), Ok);
    const double a = 257.0 / 65535.0;
    EXPECT_NEAR(double(c.at(0, 0).b), 1000 * (1 - a) + 65535 * a, 1.0);
    EXPECT_NEAR(double(c.at(0, 0).g), 2000 * (1 - a) + 65535 * a, 1.0);
    EXPECT_NEAR(double(c.at(0, 0).r), 3000 * (1 - a) + 65535 * a, 1.0);
    EXPECT_EQ(c.at(0, 0).a, 65535u);
}
