// The line handles on the monitor overlay, drawn by the page's pads at their centred
// positions: a long line through the handle, a stem and a triangle on the side of the
// middle band; yellow, or red and larger while selected.
#include <string>
#include <vector>

#include "GradFilterKeys.h"
#include "PageHostFixture.h"
#include "cGradFilterUI.h"
#include "ui/XYControl.h"

namespace {
using namespace lxtest;
using allplugins::xyPadToggleKey;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;
using torvane::cColour;
using tplugin::cPoint;
namespace gradfilter = allplugins::gradfilter;

struct Expected {
    std::string op;
    std::vector<cPoint> points;
};

cPoint pt(float x, float y) { return cPoint{x, y}; }

class GradFilterMarkers : public PageHostFixture<allplugins::cGradFilterUI> {
protected:
    void SetUp() override
    {
        // A 640 x 360 input: centred pads at (320, 180) plus their position.
        params->putFloat(xyPadXKey(gradfilter::kTopLine), 0);
        params->putFloat(xyPadYKey(gradfilter::kTopLine), -90);
        params->putFloat(xyPadXKey(gradfilter::kBottomLine), 0);
        params->putFloat(xyPadYKey(gradfilter::kBottomLine), 90);
        attachAll();
    }

    void expectCalls(const std::vector<WidgetCall>& actual, const std::vector<Expected>& expected,
                     const cColour& colour)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("call " + std::to_string(i));
            EXPECT_EQ(actual[i].op, expected[i].op);
            ASSERT_EQ(actual[i].points.size(), expected[i].points.size());
            for (size_t p = 0; p < expected[i].points.size(); ++p) {
                EXPECT_FLOAT_EQ(actual[i].points[p].x, expected[i].points[p].x) << "point " << p;
                EXPECT_FLOAT_EQ(actual[i].points[p].y, expected[i].points[p].y) << "point " << p;
            }
            for (const cColour& c : actual[i].colours)
                EXPECT_EQ(c, colour);
        }
    }
};

// The upper handle at (320, 90), the lower at (320, 270), as the handles are drawn.
std::vector<Expected> expectedMarkers(bool topSelected, bool bottomSelected)
{
    const float dt = topSelected ? 5 : 3, et = topSelected ? 15 : 10;
    const float db = bottomSelected ? 5 : 3, eb = bottomSelected ? 15 : 10;
    return {
        {"triangle", {pt(320, 91), pt(320 + dt, 90 + et), pt(320 - dt, 90 + et)}},
        {"line", {pt(320, 90), pt(320, 140)}},
        {"line", {pt(820, 90), pt(-180, 90)}},
        {"triangle", {pt(320, 269), pt(320 + db, 270 - eb), pt(320 - db, 270 - eb)}},
        {"line", {pt(320, 270), pt(320, 220)}},
        {"line", {pt(-180, 270), pt(820, 270)}},
    };
}
} // namespace

TEST_F(GradFilterMarkers, UnselectedHandlesAreYellowWithSmallTriangles)
{
    params->putBool(xyPadToggleKey(gradfilter::kTopLine), false);
    params->putBool(xyPadToggleKey(gradfilter::kBottomLine), false);
    ui->onMouseMove(5.0f, 5.0f); // away from both handles: neither is selected
    const std::vector<WidgetCall> calls = markersOfRedraw();
    expectCalls(calls, expectedMarkers(false, false), cColour(1, 1, 0));
}

TEST_F(GradFilterMarkers, TheSelectedHandleIsRedWithALargerTriangle)
{
    ui->onParamChange(xyPadToggleKey(gradfilter::kBottomLine));
    const std::vector<WidgetCall> calls = markersOfRedraw();
    ASSERT_EQ(calls.size(), 6u);
    const std::vector<Expected> expected = expectedMarkers(false, true);
    expectCalls({calls.begin(), calls.begin() + 3}, {expected.begin(), expected.begin() + 3}, cColour(1, 1, 0));
    expectCalls({calls.begin() + 3, calls.end()}, {expected.begin() + 3, expected.end()}, cColour(1, 0, 0));
}
