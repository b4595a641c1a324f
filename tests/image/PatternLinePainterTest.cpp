/*
 * Checks a painter that turns lines, rectangles and arcs into calls on a widget in one of three
 * modes: 0 draws solid lines, 1 draws dashes and 2 draws points. The widget here records the calls
 * instead of drawing, and the tests compare the record with coordinates worked out by hand. Mode
 * and colour stay set on the painter between shapes, and the record grows until a test clears it,
 * so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "image/PatternLinePainter.h"
#include "torvane/cRefCount.h"

using namespace allplugins;
using torvane::cColour;
using torvane::cPtr;
using tplugin::cPoint;

namespace {

// Keeps the lines and points drawn on it, in order.
class PointRecorder : public tplugin::iWidget, public torvane::cRefCount {
public:
    // The colour is kept with the ends so that a test can tell which setting a line was drawn
    // under.
    struct Line {
        cPoint from, to;
        cColour colour;
    };
    void drawLine(const cPoint& from, const cPoint& to, const cColour& colour) override
    {
        lines.push_back({from, to, colour});
    }
    void drawPoint(const cPoint& point, const cColour& colour) override
    {
        // Points and colours grow together, so the same index in both vectors describes one call.
        points.push_back(point);
        colours.push_back(colour);
    }
    // The calls from here on record nothing, so a shape drawn through one of them would show up as
    // missing lines or points.
    void clear(bool, bool) override {}
    void update() override {}
    void drawCircle(const cPoint&, float, const cColour&, const cColour&) override {}
    void drawDot(const cPoint&, float, const cColour&) override {}
    void drawQuad(const cPoint&, const cPoint&, const cPoint&, const cPoint&, const cColour&) override {}
    void drawTriangle(const cPoint&, const cPoint&, const cPoint&, const cColour&, const cColour&) override {}
    void fillTriangle(const cPoint&, const cPoint&, const cPoint&, const cColour&) override {}
    void drawRect(float, float, float, float, const cColour&) override {}
    void drawText(int, int, int, int, const std::wstring&) override {}
    void getSize(int& w, int& h) override { w = h = 100; }
    cPtr<tplugin::iImage> getImage() override { return nullptr; }

    std::vector<Line> lines;
    std::vector<cPoint> points;
    std::vector<cColour> colours;
};

using Segment = std::pair<std::pair<float, float>, std::pair<float, float>>;

// Reduces the recorded lines to plain pairs of floats, which compare with == as whole vectors.
// Colours are dropped, so tests check those separately.
std::vector<Segment> segments(const PointRecorder& r)
{
    std::vector<Segment> s;
    for (const auto& l : r.lines)
        s.push_back({{l.from.x, l.from.y}, {l.to.x, l.to.y}});
    return s;
}

} // namespace

TEST(ImagePatternLinePainter, StartsBlackSolidWithSpacingFive)
{
    PatternLinePainter painter(cPtr<tplugin::iWidget>(new PointRecorder));
    EXPECT_EQ(painter.colour(), cColour(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(painter.mode(), 0);
    EXPECT_FLOAT_EQ(painter.spacing(), 5.0f);
}

TEST(ImagePatternLinePainter, LinesInTheThreeModes)
{
    // The test keeps its own pointer to the recorder, since it reads the record after the painter
    // has drawn.
    cPtr<PointRecorder> widget(new PointRecorder);
    PatternLinePainter painter(widget);

    painter.setColourAndMode(cColour::kRed, 0);
    painter.drawLine({0, 0}, {50, 0});
    ASSERT_EQ(widget->lines.size(), 1u);
    EXPECT_EQ(segments(*widget), (std::vector<Segment>{{{0, 0}, {50, 0}}}));
    EXPECT_EQ(widget->lines[0].colour, cColour::kRed);

    // Length 50, spacing 5: eleven points, dashes on segments 2, 4, 6, 8 and 10.
    widget->lines.clear();
    painter.setColourAndMode(cColour::kBlue, 1);
    painter.drawLine({0, 0}, {50, 0});
    EXPECT_EQ(segments(*widget),
              (std::vector<Segment>{
                  {{5, 0}, {10, 0}}, {{15, 0}, {20, 0}}, {{25, 0}, {30, 0}}, {{35, 0}, {40, 0}}, {{45, 0}, {50, 0}}}));
    // The fifth and last dash carries the new colour, so the change applies to the whole line.
    EXPECT_EQ(widget->lines[4].colour, cColour::kBlue);

    widget->lines.clear();
    painter.setColourAndMode(cColour::kGreen, 2);
    painter.drawLine({10, 20}, {10, 70});
    // Both ends are included: 50 / 5 = 10 steps give 11 points, from y = 20 to y = 70.
    ASSERT_EQ(widget->points.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_FLOAT_EQ(widget->points[i].x, 10.0f);
        EXPECT_FLOAT_EQ(widget->points[i].y, 20.0f + 5.0f * i);
    }
    EXPECT_EQ(widget->colours[10], cColour::kGreen);
    EXPECT_TRUE(widget->lines.empty());
}

TEST(ImagePatternLinePainter, ShortLinesAndUnknownModes)
{
    cPtr<PointRecorder> widget(new PointRecorder);
    PatternLinePainter painter(widget);
    painter.setColourAndMode(cColour::kWhite, 2);
    // The length of 2 is less than one spacing of 5, yet both ends are still drawn: two points is
    // the least a line gives.
    painter.drawLine({1, 1}, {3, 1});
    ASSERT_EQ(widget->points.size(), 2u);
    EXPECT_FLOAT_EQ(widget->points[0].x, 1.0f);
    EXPECT_FLOAT_EQ(widget->points[1].x, 3.0f);

    painter.setColourAndMode(cColour::kWhite, 1);
    // Two points make a single segment, and dashes fall on the even segments, so a dashed line
    // this short draws nothing.
    painter.drawLine({1, 1}, {3, 1});
    painter.setColourAndMode(cColour::kWhite, 3);
    painter.drawLine({0, 0}, {50, 0});
    painter.drawRect(10, 10, 20, 20);
    EXPECT_TRUE(widget->lines.empty());
    // The two points are those of the dotted line above. Neither the short dashed line nor the
    // unknown mode 3 added to them.
    EXPECT_EQ(widget->points.size(), 2u);

    // Without a surface nothing is drawn, and nothing fails.
    PatternLinePainter nowhere(nullptr);
    nowhere.drawLine({0, 0}, {10, 0});
    nowhere.drawArc(0, 0, 5, 5, 0, 360);
}

TEST(ImagePatternLinePainter, RectangleRunsClockwiseFromTheTopLeft)
{
    cPtr<PointRecorder> widget(new PointRecorder);
    PatternLinePainter painter(widget);
    // The first two arguments are the centre. A width of 41 reaches 20 to each side, from 80 to
    // 120, and a height of 21 reaches 10, from 90 to 110, so both end pixels are counted in the
    // size. The fourth side ends where the first began, which closes the outline.
    painter.drawRect(100, 100, 41, 21);
    EXPECT_EQ(segments(*widget),
              (std::vector<Segment>{
                  {{80, 90}, {120, 90}}, {{120, 90}, {120, 110}}, {{120, 110}, {80, 110}}, {{80, 110}, {80, 90}}}));
}

TEST(ImagePatternLinePainter, ArcPointsAreSpacedAlongTheCircle)
{
    cPtr<PointRecorder> widget(new PointRecorder);
    PatternLinePainter painter(widget);
    // r = 10, sweep 360, spacing 5: trunc(10 x 2 pi x 360 / 1800) = 12 points.
    painter.setColourAndMode(cColour::kBlack, 2);
    painter.drawArc(50, 40, 10, 10, 0, 360);
    ASSERT_EQ(widget->points.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // Twelve points leave eleven gaps, so the step is 360 / 11, about 32.7 degrees, and the
        // last point falls on the first at (60, 40). Angles start on the positive x axis and grow
        // towards positive y.
        const double angle = i * 360.0 / 11.0 * 3.14159265358979323846 / 180.0;
        EXPECT_NEAR(widget->points[i].x, 50 + 10 * std::cos(angle), 1e-4) << i;
        EXPECT_NEAR(widget->points[i].y, 40 + 10 * std::sin(angle), 1e-4) << i;
    }

    // Dashes: segments 2, 4, 6, 8 and 10 of the twelve points.
    std::vector<cPoint> points = widget->points;
    // The points of the dotted arc, copied above, serve as the expected ends of the dashes, so
    // both modes must step round the circle alike.
    painter.setColourAndMode(cColour::kBlack, 1);
    painter.drawArc(50, 40, 10, 10, 0, 360);
    ASSERT_EQ(widget->lines.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        // Dash k runs from point 2k + 1 to point 2k + 2, so the first is from 1 to 2 and the fifth
        // from 9 to 10. The segment from 10 to 11 is a gap.
        EXPECT_FLOAT_EQ(widget->lines[k].from.x, points[2 * k + 1].x);
        EXPECT_FLOAT_EQ(widget->lines[k].from.y, points[2 * k + 1].y);
        EXPECT_FLOAT_EQ(widget->lines[k].to.x, points[2 * k + 2].x);
        EXPECT_FLOAT_EQ(widget->lines[k].to.y, points[2 * k + 2].y);
    }

    // A tiny radius still gives its start and end.
    widget->points.clear();
    painter.setColourAndMode(cColour::kBlack, 2);
    // The formula gives 0.01 x 2 pi x 90 / 1800, about 0.003, which truncates to 0 points. The
    // count is raised to two, placed at 0 and 90 degrees.
    painter.drawArc(5, 5, 0.01f, 0.01f, 0, 90);
    ASSERT_EQ(widget->points.size(), 2u);
    EXPECT_NEAR(widget->points[0].x, 5.01, 1e-5);
    EXPECT_NEAR(widget->points[0].y, 5.0, 1e-5);
    EXPECT_NEAR(widget->points[1].x, 5.0, 1e-5);
    EXPECT_NEAR(widget->points[1].y, 5.01, 1e-5);
}
