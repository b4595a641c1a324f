// Shapes, pens, smoothing and pixel-offset modes, world transforms and matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "Canvas.h"

using namespace lx2d;
using lx2dtest::Canvas;
using lx2dtest::Sample;

namespace {

const Color kWhite(255, 255, 255, 255);

double alphaSum(Canvas& c)
{
    double sum = 0.0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            sum += c.at(x, y).a / 255.0;
    return sum;
}

} // namespace

TEST(MatrixTest, PrependActsFirstAppendActsLast)
{
    Matrix prepend;
    prepend.Translate(10.0f, 0.0f);
    prepend.Scale(2.0f, 3.0f); // prepended: scale, then translate
    PointF p(1.0f, 1.0f);
    prepend.TransformPoints(&p);
    EXPECT_FLOAT_EQ(p.X, 12.0f);
    EXPECT_FLOAT_EQ(p.Y, 3.0f);

    Matrix append;
    append.Translate(10.0f, 0.0f);
    append.Scale(2.0f, 3.0f, MatrixOrderAppend); // translate, then scale
    PointF q(1.0f, 1.0f);
    append.TransformPoints(&q);
    EXPECT_FLOAT_EQ(q.X, 22.0f);
    EXPECT_FLOAT_EQ(q.Y, 3.0f);

    // Positive angles turn clockwise on screen: the x axis onto the y axis.
    Matrix turn;
    turn.Rotate(90.0f);
    PointF r(1.0f, 0.0f);
    turn.TransformPoints(&r);
    EXPECT_FLOAT_EQ(r.X, 0.0f);
    EXPECT_FLOAT_EQ(r.Y, 1.0f);

    Matrix inverse = append;
    ASSERT_EQ(inverse.Invert(), Ok);
    inverse.TransformPoints(&q);
    EXPECT_NEAR(q.X, 1.0f, 1e-5);
    EXPECT_NEAR(q.Y, 1.0f, 1e-5);
    Matrix flat(1, 0, 0, 0, 0, 0);
    EXPECT_FALSE(flat.IsInvertible());
    EXPECT_EQ(flat.Invert(), InvalidParameter);
}

TEST(ShapeTest, RectangleCoverageFollowsSmoothingAndPixelOffset)
{
    SolidBrush brush(kWhite);
    // Aliased: exactly the pixels of the rectangle.
    Canvas aliased(10, 10, PixelFormat32bppARGB);
    Graphics ga(&aliased.bitmap());
    ASSERT_EQ(ga.FillRectangle(&brush, 2, 3, 4, 5), Ok);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(aliased.at(x, y).a, (x >= 2 && x < 6 && y >= 3 && y < 8) ? 255u : 0u) << x << "," << y;

    // Anti-aliased with pixel centres on whole coordinates: pixel 2 spans 1.5 .. 2.5, so the edges cut the
    // border pixels in half.
    Canvas smooth(10, 10, PixelFormat32bppARGB);
    Graphics gs(&smooth.bitmap());
    gs.SetSmoothingMode(SmoothingModeAntiAlias);
    gs.FillRectangle(&brush, 2, 3, 4, 5);
    EXPECT_EQ(smooth.at(1, 5).a, 0u);
    EXPECT_NEAR(double(smooth.at(2, 5).a), 127.5, 1.5);
    EXPECT_EQ(smooth.at(3, 5).a, 255u);
    EXPECT_NEAR(double(smooth.at(6, 5).a), 127.5, 1.5);
    EXPECT_NEAR(double(smooth.at(2, 3).a), 255 * 0.25, 1.5);
    EXPECT_NEAR(alphaSum(smooth), 20.0, 0.05);

    // Anti-aliased with half-pixel offset: whole pixels again.
    Canvas half(10, 10, PixelFormat32bppARGB);
    Graphics gh(&half.bitmap());
    gh.SetSmoothingMode(SmoothingModeAntiAlias);
    gh.SetPixelOffsetMode(PixelOffsetModeHighQuality);
    gh.FillRectangle(&brush, 2, 3, 4, 5);
    EXPECT_EQ(half.at(2, 3).a, 255u);
    EXPECT_EQ(half.at(1, 3).a, 0u);
    EXPECT_EQ(half.at(6, 7).a, 0u);
    EXPECT_DOUBLE_EQ(alphaSum(half), 20.0);
}

TEST(ShapeTest, EllipseAndPolygonFills)
{
    SolidBrush brush(kWhite);
    Canvas c(60, 40, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    ASSERT_EQ(g.FillEllipse(&brush, 5, 5, 40, 20), Ok);
    EXPECT_NEAR(alphaSum(c), 3.14159265 * 20 * 10, 2.0);

    // A five-pointed star drawn in one stroke: the alternate rule leaves its centre empty, winding fills it.
    PointF star[5];
    for (int i = 0; i < 5; ++i) {
        const double a = (-90.0 + i * 144.0) * 3.14159265358979 / 180.0;
        star[i] = PointF(float(30 + 18 * std::cos(a)), float(20 + 18 * std::sin(a)));
    }
    Canvas alternate(60, 40, PixelFormat32bppARGB), winding(60, 40, PixelFormat32bppARGB);
    Graphics galt(&alternate.bitmap()), gwind(&winding.bitmap());
    galt.FillPolygon(&brush, star, 5, FillModeAlternate);
    gwind.FillPolygon(&brush, star, 5, FillModeWinding);
    EXPECT_EQ(alternate.at(30, 20).a, 0u);
    EXPECT_EQ(winding.at(30, 20).a, 255u);
    EXPECT_EQ(alternate.at(30, 5).a, 255u); // a point of the star
}

TEST(ShapeTest, PensWidthsJoinsAndCaps)
{
    // A one-pixel line on a whole coordinate fills one row; a thinner pen still draws one pixel wide.
    for (float width : {1.0f, 0.2f}) {
        Canvas c(20, 10, PixelFormat32bppARGB);
        Graphics g(&c.bitmap());
        Pen pen(kWhite, width);
        ASSERT_EQ(g.DrawLine(&pen, 2, 5, 17, 5), Ok);
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(c.at(10, y).a, y == 5 ? 255u : 0u) << width << " row " << y;
    }

    // A square corner: a miter fills the corner's tip, a round join does not reach it.
    const PointF corner[] = {PointF(10, 30), PointF(10, 10), PointF(30, 10)};
    Canvas miter(40, 40, PixelFormat32bppARGB), round(40, 40, PixelFormat32bppARGB);
    Graphics gm(&miter.bitmap()), gr(&round.bitmap());
    GraphicsPath path;
    path.AddLine(corner[0], corner[1]);
    path.AddLine(corner[1], corner[2]);
    Pen thick(kWhite, 10.0f);
    gm.SetPixelOffsetMode(PixelOffsetModeHalf);
    gr.SetPixelOffsetMode(PixelOffsetModeHalf);
    ASSERT_EQ(gm.DrawPath(&thick, &path), Ok);
    thick.SetLineJoin(LineJoinRound);
    ASSERT_EQ(gr.DrawPath(&thick, &path), Ok);
    EXPECT_EQ(miter.at(5, 5).a, 255u); // (5.5, 5.5) lies in the miter square, 6.4 from the corner
    EXPECT_EQ(round.at(5, 5).a, 0u);   // beyond the round join's radius 5
    EXPECT_EQ(round.at(7, 7).a, 255u);

    // Caps: flat ends at the end point, square and round ones reach half a width beyond it.
    for (LineCap cap : {LineCapFlat, LineCapSquare, LineCapRound}) {
        Canvas c(40, 20, PixelFormat32bppARGB);
        Graphics g(&c.bitmap());
        g.SetPixelOffsetMode(PixelOffsetModeHalf);
        Pen pen(kWhite, 8.0f);
        pen.SetLineCap(LineCapFlat, cap);
        g.DrawLine(&pen, 5.0f, 10.0f, 25.0f, 10.0f);
        EXPECT_EQ(c.at(27, 10).a, cap == LineCapFlat ? 0u : 255u) << cap;
        EXPECT_EQ(c.at(2, 10).a, 0u) << cap; // the flat start stays flat
        EXPECT_EQ(c.at(28, 13).a, cap == LineCapSquare ? 255u : 0u) << cap;
    }
}

TEST(ShapeTest, WorldTransformsPlaceShapes)
{
    SolidBrush brush(kWhite);
    Canvas c(40, 40, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    g.TranslateTransform(10.0f, 0.0f);
    g.ScaleTransform(2.0f, 2.0f); // prepended: scale first
    g.FillRectangle(&brush, 0, 0, 1, 1);
    EXPECT_EQ(c.at(10, 0).a, 255u);
    EXPECT_EQ(c.at(11, 1).a, 255u);
    EXPECT_EQ(c.at(12, 0).a, 0u);

    Canvas d(40, 40, PixelFormat32bppARGB);
    Graphics gd(&d.bitmap());
    gd.TranslateTransform(10.0f, 0.0f);
    gd.ScaleTransform(2.0f, 2.0f, MatrixOrderAppend); // translate first
    gd.FillRectangle(&brush, 0, 0, 1, 1);
    EXPECT_EQ(d.at(20, 0).a, 255u);
    EXPECT_EQ(d.at(10, 0).a, 0u);

    Matrix m;
    gd.GetTransform(&m);
    float e[6];
    m.GetElements(e);
    EXPECT_FLOAT_EQ(e[0], 2.0f);
    EXPECT_FLOAT_EQ(e[4], 20.0f);

    // A surface drawn at half scale: a line from (0, 0) to (100, 50) runs along the 50 x 25 bitmap's diagonal.
    Canvas half(50, 25, PixelFormat32bppARGB);
    Graphics gh(&half.bitmap());
    gh.ScaleTransform(0.5f, 0.5f, MatrixOrderAppend);
    gh.SetSmoothingMode(SmoothingModeAntiAlias);
    Pen pen(kWhite, 1.0f);
    gh.DrawLine(&pen, 0, 0, 100, 50);
    for (int x = 2; x < 48; x += 5)
        EXPECT_GT(int(half.at(x, x / 2).a), 60) << x;
    EXPECT_EQ(half.at(10, 20).a, 0u);
    EXPECT_EQ(half.at(40, 2).a, 0u);
}

TEST(ShapeTest, StatusOfBadArguments)
{
    Canvas c(4, 4, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    EXPECT_EQ(g.FillRectangle(nullptr, 0, 0, 2, 2), InvalidParameter);
    EXPECT_EQ(g.DrawPath(nullptr, nullptr), InvalidParameter);
    EXPECT_EQ(g.SetSmoothingMode(SmoothingMode(42)), InvalidParameter);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(g.GetLastStatus(), Ok);
    Pen bad(kWhite, -1.0f);
    EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
    GraphicsPath path;
    EXPECT_EQ(path.AddEllipse(0.0f, 0.0f, 0.0f, 5.0f), InvalidParameter);
}

TEST(ShapeTest, ArcsAndFiguresOfAPath)
{
    GraphicsPath ellipse;
    ellipse.AddEllipse(0.0f, 0.0f, 20.0f, 10.0f);
    EXPECT_EQ(ellipse.GetPointCount(), 13); // start and four curves
    RectF bounds;
    ellipse.GetBounds(&bounds);
    EXPECT_NEAR(bounds.X, 0.0f, 0.01f);
    EXPECT_NEAR(bounds.Width, 20.0f, 0.01f);
    EXPECT_NEAR(bounds.Height, 10.0f, 0.01f);

    // Two quarter arcs of a rounded box's top: the second joins the first by a line; the figure closes.
    GraphicsPath rounded;
    rounded.AddArc(0.0f, 0.0f, 10.0f, 10.0f, 180.0f, 90.0f);
    rounded.AddArc(30.0f, 0.0f, 10.0f, 10.0f, 270.0f, 90.0f);
    rounded.CloseFigure();
    const auto& pts = rounded.points();
    EXPECT_NEAR(pts.front().X, 0.0f, 1e-4f);
    EXPECT_NEAR(pts.front().Y, 5.0f, 1e-4f);
    EXPECT_NEAR(pts.back().X, 40.0f, 1e-4f);
    EXPECT_NEAR(pts.back().Y, 5.0f, 1e-4f);
    EXPECT_TRUE(rounded.types().back() & PathPointTypeCloseSubpath);
    EXPECT_EQ(rounded.types()[4] & PathPointTypePathTypeMask, PathPointTypeLine);
}

// A shape filled or stroked again on the same thread, after one drawn twice that shares some but not all of what
// decides its pixels (points, fill rule, pen width, join, miter limit, caps, place, transform, smoothing, the
// bitmap's size) or after more other shapes than a thread keeps, looks exactly as it does drawn first on a thread of
// its own.
TEST(ShapeTest, AShapeDrawnAgainLooksAsItDoesAlone)
{
    struct Drawing {
        bool stroked = true;
        float width = 5.0f;
        LineJoin join = LineJoinRound;
        float miterLimit = 10.0f;
        LineCap startCap = LineCapFlat, endCap = LineCapFlat;
        FillMode fillMode = FillModeAlternate;
        PointF offset{0.0f, 0.0f};
        float tipY = 8.0f; // the star's top point
        float scale = 1.0f;
        bool smooth = true;
        int canvasWidth = 200;
    };
    struct Case {
        const char* name;
        Drawing first;
        int othersBetween;
        Drawing second;
    };
    const Drawing fill{.stroked = false};
    const Case cases[] = {
        {"the same stroke again", {}, 0, {}},
        {"the same fill again", fill, 0, fill},
        {"the same stroke after many others", {}, 200, {}},
        {"a wider pen", {}, 0, {.width = 6.0f}},
        {"mitred joins", {}, 0, {.join = LineJoinMiter}},
        {"a lower miter limit", {.join = LineJoinMiter}, 0, {.join = LineJoinMiter, .miterLimit = 1.5f}},
        {"a round start cap", {}, 0, {.startCap = LineCapRound}},
        {"square caps at both ends", {}, 0, {.startCap = LineCapSquare, .endCap = LineCapSquare}},
        {"a quarter pixel away", {}, 0, {.offset = PointF(0.25f, 0.0f)}},
        {"one point moved", {}, 0, {.tipY = 9.0f}},
        {"under a scale", {}, 0, {.scale = 1.5f}},
        {"without smoothing", {}, 0, {.smooth = false}},
        {"a bitmap that cuts it", {}, 0, {.canvasWidth = 90}},
        {"filled after stroked", {}, 0, fill},
        {"stroked after filled", fill, 0, {}},
        {"the winding rule after the alternate one", fill, 0, {.stroked = false, .fillMode = FillModeWinding}},
    };
    auto draw = [](Canvas& canvas, const Drawing& d) {
        // A five-pointed star drawn in one figure (its middle overlaps itself) and an open arc beside it.
        GraphicsPath path(d.fillMode);
        const PointF star[] = {{60.0f, d.tipY}, {90.0f, 100.0f}, {12.0f, 42.0f}, {108.0f, 42.0f}, {30.0f, 100.0f}};
        for (int i = 0; i < 5; ++i)
            path.AddLine(star[i], star[(i + 1) % 5]);
        path.CloseFigure();
        path.StartFigure();
        path.AddArc(125.0f, 20.0f, 60.0f, 80.0f, 150.0f, 200.0f);
        Graphics g(&canvas.bitmap());
        g.TranslateTransform(d.offset.X, d.offset.Y);
        g.ScaleTransform(d.scale, d.scale);
        g.SetSmoothingMode(d.smooth ? SmoothingModeAntiAlias : SmoothingModeNone);
        if (d.stroked) {
            Pen pen(kWhite, d.width);
            pen.SetLineJoin(d.join);
            pen.SetMiterLimit(d.miterLimit);
            pen.SetStartCap(d.startCap);
            pen.SetEndCap(d.endCap);
            ASSERT_EQ(g.DrawPath(&pen, &path), Ok);
        } else {
            const SolidBrush white(kWhite);
            ASSERT_EQ(g.FillPath(&white, &path), Ok);
        }
    };
    for (const Case& k : cases) {
        Canvas first(k.first.canvasWidth, 120, PixelFormat32bppARGB),
            second(k.second.canvasWidth, 120, PixelFormat32bppARGB);
        for (int time = 0; time < 2; ++time)
            draw(first, k.first);
        for (int n = 0; n < k.othersBetween; ++n) {
            Canvas other(200, 120, PixelFormat32bppARGB);
            draw(other, {.tipY = 8.0f + 0.125f * float(n + 1)});
        }
        draw(second, k.second);
        Canvas alone(k.second.canvasWidth, 120, PixelFormat32bppARGB);
        std::thread([&] { draw(alone, k.second); }).join();
        EXPECT_TRUE(second.memory() == alone.memory()) << k.name;
    }
}

// A shape of too many points to keep, filled or stroked right after a kept one, is drawn from its own points.
TEST(ShapeTest, AShapeTooLargeToKeepIsDrawnFromItsOwnPoints)
{
    auto draw = [](Canvas& canvas, int points, bool stroked) {
        // A ring of `points` corners about (60, 50), filled or stroked the same way each time.
        std::vector<PointF> ring(static_cast<std::size_t>(points));
        for (int i = 0; i < points; ++i) {
            const double t = 2.0 * 3.14159265358979 * i / points;
            ring[std::size_t(i)] = PointF(float(60.0 + 40.0 * std::cos(t)), float(50.0 + 30.0 * std::sin(t)));
        }
        Graphics g(&canvas.bitmap());
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        if (stroked) {
            const Pen pen(kWhite, 3.0f);
            ASSERT_EQ(g.DrawPolygon(&pen, ring.data(), points), Ok);
        } else {
            const SolidBrush white(kWhite);
            ASSERT_EQ(g.FillPolygon(&white, ring.data(), points), Ok);
        }
    };
    for (const bool stroked : {false, true}) {
        Canvas kept(120, 100, PixelFormat32bppARGB), large(120, 100, PixelFormat32bppARGB);
        for (int time = 0; time < 3; ++time)
            draw(kept, 12, stroked);
        draw(large, 40000, stroked);
        Canvas alone(120, 100, PixelFormat32bppARGB);
        std::thread([&] { draw(alone, 40000, stroked); }).join();
        EXPECT_TRUE(large.memory() == alone.memory()) << (stroked ? "stroked" : "filled");
        EXPECT_FALSE(large.memory() == kept.memory()) << (stroked ? "stroked" : "filled");
    }
}
