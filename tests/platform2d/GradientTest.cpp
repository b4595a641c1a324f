// Linear gradients (blend shapes, preset colours, gamma, wrapping, angles) and path gradients (centre, edge,
// focus) sampled at known pixels. With the default pixel offset, pixel (i, j) is centred on world (i, j).
#include <gtest/gtest.h>

#include <cmath>

#include "Canvas.h"

using namespace lx2d;
using lx2dtest::Canvas;
using lx2dtest::Sample;

namespace {

const Color kBlack(255, 0, 0, 0);
const Color kWhite(255, 255, 255, 255);

// Fills a strip one pixel high with the brush and returns the green samples (black to white runs 0..255).
std::vector<double> strip(const Brush& brush, int width = 100)
{
    Canvas c(width, 1, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    EXPECT_EQ(g.FillRectangle(&brush, 0, 0, width, 1), Ok);
    std::vector<double> v;
    for (int x = 0; x < width; ++x)
        v.push_back(double(c.at(x, 0).g));
    return v;
}

} // namespace

TEST(LinearGradientTest, EndAndMiddleColoursForEachBlendShape)
{
    // Plain: t = x / 100.
    LinearGradientBrush plain(RectF(0, 0, 100, 1), kBlack, kWhite, 0.0f);
    const auto p = strip(plain);
    EXPECT_EQ(p[0], 0.0);
    EXPECT_NEAR(p[50], 127.5, 1.0);
    EXPECT_NEAR(p[99], 0.99 * 255, 1.0);

    // Triangular, focus 0.5: the second colour in the middle, the first at both ends.
    LinearGradientBrush triangle(RectF(0, 0, 100, 1), kBlack, kWhite, 0.0f);
    ASSERT_EQ(triangle.SetBlendTriangularShape(0.5f, 1.0f), Ok);
    const auto t = strip(triangle);
    EXPECT_EQ(t[0], 0.0);
    EXPECT_EQ(t[50], 255.0);
    EXPECT_NEAR(t[25], 127.5, 1.0);
    EXPECT_NEAR(t[99], 0.02 * 255, 1.0);

    // Bell, focus 0.5: the same ends and middle, but an S-shaped rise: slow near the ends, steep at the quarter.
    LinearGradientBrush bell(RectF(0, 0, 100, 1), kBlack, kWhite, 0.0f);
    ASSERT_EQ(bell.SetBlendBellShape(0.5f, 1.0f), Ok);
    const auto b = strip(bell);
    EXPECT_EQ(b[0], 0.0);
    EXPECT_EQ(b[50], 255.0);
    EXPECT_NEAR(b[25], 127.5, 1.0);
    EXPECT_LT(b[12], t[12] - 10.0);
    EXPECT_GT(b[38], t[38] + 10.0);
    for (int x = 1; x <= 50; ++x)
        EXPECT_GE(b[std::size_t(x)], b[std::size_t(x - 1)]);
    for (int k = 1; k < 50; ++k)
        EXPECT_NEAR(b[std::size_t(50 - k)], b[std::size_t(50 + k)], 1.0);

    // A scale below 1 stops short of the second colour.
    LinearGradientBrush halfTriangle(RectF(0, 0, 100, 1), kBlack, kWhite, 0.0f);
    halfTriangle.SetBlendTriangularShape(0.5f, 0.5f);
    EXPECT_NEAR(strip(halfTriangle)[50], 127.5, 1.0);
}

TEST(LinearGradientTest, InterpolationColoursAndCustomBlend)
{
    LinearGradientBrush brush(RectF(0, 0, 100, 1), kBlack, kWhite, 0.0f);
    const Color colours[] = {Color(255, 255, 0, 0), Color(255, 0, 255, 0), Color(255, 0, 0, 255)};
    const float positions[] = {0.0f, 0.5f, 1.0f};
    ASSERT_EQ(brush.SetInterpolationColors(colours, positions, 3), Ok);
    Canvas c(100, 1, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    g.FillRectangle(&brush, 0, 0, 100, 1);
    EXPECT_EQ(c.at(0, 0), (Sample{0, 0, 255, 255}));
    EXPECT_EQ(c.at(50, 0), (Sample{0, 255, 0, 255}));
    EXPECT_NEAR(double(c.at(25, 0).r), 127.5, 1.0);
    EXPECT_NEAR(double(c.at(25, 0).g), 127.5, 1.0);
    EXPECT_NEAR(double(c.at(75, 0).b), 127.5, 1.0);

    // A band blend: the first colour except a peak at the middle.
    LinearGradientBrush band(RectF(0, 0, 100, 1), kBlack, kWhite, 0.0f);
    const float factors[] = {0.0f, 0.05f, 1.0f, 0.05f, 0.0f};
    const float at[] = {0.0f, 0.3f, 0.5f, 0.7f, 1.0f};
    ASSERT_EQ(band.SetBlend(factors, at, 5), Ok);
    const auto v = strip(band);
    EXPECT_EQ(v[50], 255.0);
    EXPECT_NEAR(v[30], 0.05 * 255, 1.0);
    EXPECT_NEAR(v[40], (0.05 + 0.95 * 0.5) * 255, 1.0);
    EXPECT_NEAR(v[15], 0.025 * 255, 1.0);

    const float badPositions[] = {0.1f, 1.0f};
    EXPECT_EQ(band.SetBlend(factors, badPositions, 2), InvalidParameter);
    EXPECT_EQ(band.SetBlendBellShape(1.5f), InvalidParameter);
}

TEST(LinearGradientTest, GammaCorrectionMixesInLinearLight)
{
    LinearGradientBrush brush(RectF(0, 0, 100, 1), kBlack, kWhite, 0.0f);
    brush.SetGammaCorrection(true);
    const auto v = strip(brush);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_NEAR(v[50], 255.0 * std::pow(0.5, 1.0 / 2.2), 1.0);
    EXPECT_NEAR(v[25], 255.0 * std::pow(0.25, 1.0 / 2.2), 1.0);
}

TEST(LinearGradientTest, TileAndFlipBeyondTheRectangle)
{
    LinearGradientBrush tile(RectF(0, 0, 50, 1), kBlack, kWhite, 0.0f);
    LinearGradientBrush flip(RectF(0, 0, 50, 1), kBlack, kWhite, 0.0f);
    ASSERT_EQ(flip.SetWrapMode(WrapModeTileFlipXY), Ok);
    EXPECT_EQ(tile.SetWrapMode(WrapModeClamp), InvalidParameter);
    const auto a = strip(tile), b = strip(flip);
    EXPECT_NEAR(a[60], 0.2 * 255, 1.0);
    EXPECT_NEAR(b[60], 0.8 * 255, 1.0);
    EXPECT_EQ(a[10], b[10]);
}

TEST(LinearGradientTest, AngleAndPointForms)
{
    // 45 degrees over a 200 x 100 rectangle: the first colour at the top-left corner, the second at the bottom
    // right. Without angle scaling the isolines run at -45 degrees (t = (x + y) / 300); with it they follow the
    // rectangle's other diagonal (t = (x / 200 + y / 100) / 2).
    for (bool scalable : {false, true}) {
        LinearGradientBrush brush(RectF(0, 0, 200, 100), kBlack, kWhite, 45.0f, scalable);
        Canvas c(200, 100, PixelFormat32bppARGB);
        Graphics g(&c.bitmap());
        g.FillRectangle(&brush, 0, 0, 200, 100);
        auto expected = [scalable](int x, int y) {
            return 255.0 * (scalable ? (x / 200.0 + y / 100.0) / 2.0 : (x + y) / 300.0);
        };
        for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {100, 50}, {150, 20}})
            EXPECT_NEAR(double(c.at(x, y).g), expected(x, y), 1.0) << scalable << " " << x << "," << y;
    }

    // 90 degrees runs downwards.
    LinearGradientBrush down(RectF(0, 0, 4, 100), kBlack, kWhite, 90.0f);
    Canvas column(4, 100, PixelFormat32bppARGB);
    Graphics gc(&column.bitmap());
    gc.FillRectangle(&down, 0, 0, 4, 100);
    EXPECT_NEAR(double(column.at(2, 40).g), 0.4 * 255, 1.0);

    // Two points: colour 1 at the first point, colour 2 at the second.
    LinearGradientBrush points(PointF(10, 0), PointF(90, 0), Color(255, 200, 0, 0), Color(255, 0, 0, 200));
    Canvas c(100, 1, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    g.FillRectangle(&points, 0, 0, 100, 1);
    EXPECT_EQ(c.at(10, 0), (Sample{0, 0, 200, 255}));
    EXPECT_NEAR(double(c.at(50, 0).r), 100.0, 1.0);
    EXPECT_NEAR(double(c.at(50, 0).b), 100.0, 1.0);
}

// An upright gradient holds one colour along each row, inside its rectangle and where it tiles or flips
// beyond it: the rows of a fill three times the rectangle's width and twice its height, against t worked out
// from the row alone.
TEST(LinearGradientTest, UprightGradientsKeepOneColourAlongEachRow)
{
    constexpr int kHeight = 50;
    struct Case {
        float angle;
        WrapMode wrap;
        bool scalable;
    };
    for (const Case k : {Case{90.0f, WrapModeTile, false}, Case{90.0f, WrapModeTileFlipXY, false},
                         Case{270.0f, WrapModeTile, true}, Case{-90.0f, WrapModeTileFlipXY, false}}) {
        LinearGradientBrush brush(RectF(0, 0, 10, kHeight), kBlack, kWhite, k.angle, k.scalable);
        ASSERT_EQ(brush.SetWrapMode(k.wrap), Ok);
        Canvas c(30, 2 * kHeight, PixelFormat32bppARGB);
        Graphics g(&c.bitmap());
        ASSERT_EQ(g.FillRectangle(&brush, 0, 0, 30, 2 * kHeight), Ok);
        const bool down = k.angle == 90.0f;
        for (int y = 0; y < 2 * kHeight; ++y) {
            // Pixel row y is centred on world y: position y / 50 down the rectangle, tiled or mirrored beyond.
            double t = double(y) / kHeight;
            if (t >= 1.0)
                t = k.wrap == WrapModeTile ? t - 1.0 : 2.0 - t;
            const double expected = 255.0 * (down ? t : 1.0 - t);
            SCOPED_TRACE(testing::Message() << "angle " << k.angle << " wrap " << int(k.wrap) << " row " << y);
            // Rows right on a seam (an end of the rectangle) may take either end's colour when tiled.
            if (y % kHeight != 0) {
                EXPECT_NEAR(double(c.at(0, y).g), expected, 1.5);
            }
            for (int x = 1; x < 30; ++x)
                ASSERT_EQ(c.at(x, y), c.at(0, y)) << "column " << x;
        }
    }
}

// A pen takes the gradient like a fill: a thick horizontal stroke across a black-to-white gradient shows the
// gradient's value at each column.
TEST(LinearGradientTest, PenFilledByAGradientStrokesWithItsColours)
{
    LinearGradientBrush brush(RectF(0, 0, 100, 10), kBlack, kWhite, 0.0f);
    Pen pen(&brush, 6.0f);
    pen.SetLineJoin(LineJoinRound);
    Canvas c(100, 20, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    ASSERT_EQ(g.DrawLine(&pen, 5.0f, 10.0f, 95.0f, 10.0f), Ok);
    for (int x : {10, 25, 50, 80})
        EXPECT_NEAR(double(c.at(x, 10).g), 255.0 * x / 100.0, 1.0) << x;
    EXPECT_EQ(c.at(50, 10).a, 255u);
    EXPECT_EQ(c.at(50, 2).a, 0u);
}

// A rectangle that is not finite (a sheen period divided by a vanishing repeat count) is refused rather than
// turned into positions that are not numbers.
TEST(LinearGradientTest, RectangleThatIsNotFiniteIsRefused)
{
    const float inf = INFINITY;
    for (const RectF& rect :
         {RectF(0, 0, inf, 10), RectF(0, 0, 10, inf), RectF(inf, 0, 10, 10), RectF(0, NAN, 10, 10)}) {
        LinearGradientBrush brush(rect, kBlack, kWhite, 45.0f);
        EXPECT_EQ(brush.GetLastStatus(), InvalidParameter) << rect.X << " " << rect.Y << " " << rect.Width;
    }
    LinearGradientBrush fine(RectF(0, 0, 10, 10), kBlack, kWhite, 45.0f);
    EXPECT_EQ(fine.GetLastStatus(), Ok);
}

// A path gradient over an ellipse and a rectangle: the centre colour at the centre and inside the focus
// outline, the surround colour at the edge, linear in between along each ray from the centre.
TEST(PathGradientTest, EllipseProfileCentreEdgeAndFocus)
{
    GraphicsPath ellipse;
    ellipse.AddEllipse(0.0f, 0.0f, 100.0f, 60.0f);
    PathGradientBrush brush(&ellipse);
    brush.SetCenterPoint(PointF(50, 30));
    brush.SetCenterColor(kWhite);
    Color surround = kBlack;
    int count = 1;
    ASSERT_EQ(brush.SetSurroundColors(&surround, &count), Ok);

    Canvas c(100, 60, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    ASSERT_EQ(g.FillPath(&brush, &ellipse), Ok);
    EXPECT_EQ(c.at(50, 30).g, 255u);
    EXPECT_NEAR(double(c.at(75, 30).g), 127.5, 2.0); // halfway out along x
    EXPECT_NEAR(double(c.at(50, 45).g), 127.5, 2.0); // halfway out along y
    EXPECT_NEAR(double(c.at(95, 30).g), 0.1 * 255, 2.0);
    EXPECT_EQ(c.at(2, 2).a, 0u); // outside the ellipse

    ASSERT_EQ(brush.SetFocusScales(0.5f, 0.5f), Ok);
    Canvas f(100, 60, PixelFormat32bppARGB);
    Graphics gf(&f.bitmap());
    gf.FillPath(&brush, &ellipse);
    EXPECT_EQ(f.at(70, 30).g, 255u); // 0.4 of the way out: inside the focus outline
    EXPECT_EQ(f.at(50, 40).g, 255u);
    EXPECT_NEAR(double(f.at(87, 30).g), 255.0 * (1.0 - 0.48), 2.0); // 0.74 out: (0.74 - 0.5) / 0.5 of the rim
}

TEST(PathGradientTest, RectangleProfileAndNothingOutsideTheBoundary)
{
    GraphicsPath rect;
    rect.AddRectangle(RectF(0, 0, 100, 60));
    PathGradientBrush brush(&rect);
    EXPECT_EQ(brush.GetPointCount(), 4);
    PointF centre;
    brush.GetCenterPoint(&centre);
    EXPECT_FLOAT_EQ(centre.X, 50.0f);
    EXPECT_FLOAT_EQ(centre.Y, 30.0f);
    brush.SetCenterColor(kWhite);
    Color surround = kBlack;
    int count = 1;
    brush.SetSurroundColors(&surround, &count);
    brush.SetFocusScales(0.5f, 0.5f);

    Canvas c(120, 80, PixelFormat32bppARGB);
    c.fill(Sample{9, 9, 9, 9});
    Graphics g(&c.bitmap());
    // A fill larger than the boundary: the brush paints nothing outside its rectangle.
    ASSERT_EQ(g.FillRectangle(&brush, 0, 0, 120, 80), Ok);
    EXPECT_EQ(c.at(60, 30).g, 255u);                                     // inside the focus rectangle
    EXPECT_NEAR(double(c.at(90, 30).g), 255.0 * 0.4, 2.0);               // 0.8 out in x: 0.6 of the rim
    EXPECT_NEAR(double(c.at(50, 50).g), 255.0 * (1.0 - 1.0 / 3.0), 2.0); // 2/3 out in y
    EXPECT_EQ(c.at(110, 70), (Sample{9, 9, 9, 9}));
    EXPECT_EQ(c.at(105, 10), (Sample{9, 9, 9, 9}));
}

TEST(PathGradientTest, SurroundColoursFollowTheBoundaryPoints)
{
    const PointF square[] = {PointF(0, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100)};
    PathGradientBrush brush(square, 4);
    const Color corners[] = {Color(255, 255, 0, 0), Color(255, 0, 0, 255)};
    int count = 2; // the third and fourth points take the last colour
    ASSERT_EQ(brush.SetSurroundColors(corners, &count), Ok);
    int tooMany = 5;
    EXPECT_EQ(brush.SetSurroundColors(corners, &tooMany), InvalidParameter);
    brush.SetCenterColor(Color(255, 0, 255, 0));

    Canvas c(100, 100, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    g.FillRectangle(&brush, 0, 0, 100, 100);
    // Near the top edge's middle: half red, half blue; near the bottom edge: blue.
    EXPECT_NEAR(double(c.at(50, 1).r), 0.5 * 255 * 0.98, 3.0);
    EXPECT_NEAR(double(c.at(50, 1).b), 0.5 * 255 * 0.98, 3.0);
    EXPECT_NEAR(double(c.at(50, 98).b), 255 * 0.96, 3.0);
    EXPECT_EQ(c.at(50, 50).g, 255u);
}
