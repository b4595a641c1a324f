// The gate region's corner markers: four arrowheads pointing at the corner (tips one pixel
// from it, bases 10 pixels out and 6 wide; 15 out and 10 wide, red, while selected) and two
// 99-pixel arms in the marker's colour opening into the region.
#include <gtest/gtest.h>

#include <memory>

#include "FakePageHost.h"
#include "ProjectorMarkers.h"

namespace {
using lxtest::RecordingWidget;
using lxtest::WidgetCall;
using torvane::cColour;
using torvane::cPtr;

struct Point {
    float x, y;
};

// Compares floats exactly, which holds because the expected coordinates are small whole numbers; a
// mismatch is reported and the test goes on.
void expectPoint(const tplugin::cPoint& p, const Point& expected, const char* what)
{
    EXPECT_EQ(p.x, expected.x) << what;
    EXPECT_EQ(p.y, expected.y) << what;
}

TEST(ProjectorMarkers, ArrowheadsAtTheCornerAndArmsIntoTheRegion)
{
    struct Case {
        std::unique_ptr<allplugins::XYControlRenderer> marker;
        bool selected;
        // In drawing order: the horizontal arm's end, then the vertical one's.
        Point armEnds[2];
    };
    Case cases[4];
    // With the corner at (100, 60), the arms run right to 100 + 99 = 199 and down to 60 + 99 =
    // 159.
    cases[0] = {std::make_unique<allplugins::cProjectorTopLeftMarker>(), false, {{199, 60}, {100, 159}}};
    cases[1] = {std::make_unique<allplugins::cProjectorTopLeftMarker>(), true, {{199, 60}, {100, 159}}};
    // The opposite corner subtracts instead: 100 - 99 = 1 and 60 - 99 = -39, so an end above the
    // widget's top is expected unclipped.
    cases[2] = {std::make_unique<allplugins::cProjectorBottomRightMarker>(), false, {{1, 60}, {100, -39}}};
    cases[3] = {std::make_unique<allplugins::cProjectorBottomRightMarker>(), true, {{1, 60}, {100, -39}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected ? "selected" : "not selected");
        const cColour colour = c.selected ? cColour(1.0f, 0.0f, 0.0f) : cColour(1.0f, 1.0f, 0.0f);
        // d is the base's distance from the corner, e half the base's width.
        const float d = c.selected ? 15.0f : 10.0f, e = c.selected ? 5.0f : 3.0f;
        cPtr<RecordingWidget> widget(new RecordingWidget(8, 8));
        c.marker->drawMarker(widget, 100, 60, c.selected);

        const std::vector<WidgetCall> heads = widget->callsOf("triangle");
        // Stops here on a wrong count, since the loop below indexes four heads.
        ASSERT_EQ(heads.size(), 4u);
        // Order matters: right, left, below, above, each tip first. Unselected, the right head is
        // (101, 60), (110, 63), (110, 57).
        const Point expected[4][3] = {{{101, 60}, {100 + d, 60 + e}, {100 + d, 60 - e}},
                                      {{99, 60}, {100 - d, 60 + e}, {100 - d, 60 - e}},
                                      {{100, 61}, {100 + e, 60 + d}, {100 - e, 60 + d}},
                                      {{100, 59}, {100 + e, 60 - d}, {100 - e, 60 - d}}};
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 3; ++k)
                expectPoint(heads[i].points[k], expected[i][k], "arrowhead");
            EXPECT_EQ(heads[i].colours[0], colour);
            EXPECT_EQ(heads[i].colours[1], colour);
        }

        const std::vector<WidgetCall> arms = widget->callsOf("line");
        ASSERT_EQ(arms.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            // Both arms start on the corner itself, not one pixel off like the tips.
            expectPoint(arms[i].points[0], {100, 60}, "arm start");
            expectPoint(arms[i].points[1], c.armEnds[i], "arm end");
            EXPECT_EQ(arms[i].colours[0], colour);
        }
    }
}

} // namespace
