// The rounded corners' handle markers: arrowheads pointing at the corner and a bracket of
// two 50-pixel arms, each over a black shadow one pixel off, opening into the window.
#include <gtest/gtest.h>

#include "FakePageHost.h"
#include "RoundCornerMarkers.h"

namespace {
using lxtest::RecordingWidget;
using lxtest::WidgetCall;
using torvane::cColour;
using torvane::cPtr;

bool samePoint(const tplugin::cPoint& p, float x, float y) { return p.x == x && p.y == y; }

struct Line {
    float x0, y0, x1, y1;
};

void expectBracket(allplugins::XYControlRenderer& marker, const Line (&lines)[4], const cColour& colour, bool selected)
{
    cPtr<RecordingWidget> widget(new RecordingWidget(8, 8));
    marker.drawMarker(widget, 100, 60, selected);
    const std::vector<WidgetCall> heads = widget->callsOf("triangle");
    ASSERT_EQ(heads.size(), 4u);
    // The right-hand head: tip one pixel from the corner, base 10 (15 selected) away.
    EXPECT_TRUE(samePoint(heads[0].points[0], 101.0f, 60.0f));
    EXPECT_EQ(heads[0].points[1].x, selected ? 115.0f : 110.0f);
    EXPECT_EQ(heads[0].colours[0], colour);
    const std::vector<WidgetCall> drawn = widget->callsOf("line");
    ASSERT_EQ(drawn.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(samePoint(drawn[i].points[0], lines[i].x0, lines[i].y0)) << "line " << i;
        EXPECT_TRUE(samePoint(drawn[i].points[1], lines[i].x1, lines[i].y1)) << "line " << i;
        EXPECT_EQ(drawn[i].colours[0], i < 2 ? cColour(0.0f, 0.0f, 0.0f) : colour) << "line " << i;
    }
}
} // namespace

TEST(RoundCornerMarkers, TheBottomLeftBracketOpensUpAndRight)
{
    allplugins::cRoundCornerBottomLeftMarker marker;
    const Line lines[4] = {{100, 61, 150, 61}, {101, 60, 101, 10}, {100, 60, 150, 60}, {100, 60, 100, 10}};
    expectBracket(marker, lines, cColour(1.0f, 1.0f, 0.0f), false);
    expectBracket(marker, lines, cColour(1.0f, 0.0f, 0.0f), true);
}

TEST(RoundCornerMarkers, TheTopRightBracketOpensDownAndLeft)
{
    allplugins::cRoundCornerTopRightMarker marker;
    const Line lines[4] = {{100, 61, 50, 61}, {101, 60, 101, 110}, {100, 60, 50, 60}, {100, 60, 100, 110}};
    expectBracket(marker, lines, cColour(1.0f, 1.0f, 0.0f), false);
    expectBracket(marker, lines, cColour(1.0f, 0.0f, 0.0f), true);
}
