// The metadata page's pad marker on a recording overlay: the plain cross in grey over its black shadow one pixel
// down and right, the selected one in white inside yellow rings edged in black, horizontal arms divided by the
// overlay's width-to-height ratio.
#include <gtest/gtest.h>

#include <vector>

#include "FakePageHost.h"
#include "MetaDataMarker.h"

namespace {
using lxtest::RecordingWidget;
using lxtest::WidgetCall;
using torvane::cColour;
using torvane::cPtr;

const cColour kBlack(0.0f, 0.0f, 0.0f);
const cColour kGrey(0.5f, 0.5f, 0.5f);
const cColour kWhite(1.0f, 1.0f, 1.0f);
const cColour kYellow(1.0f, 1.0f, 0.0f);

struct Line {
    float x0, y0, x1, y1;
};

std::vector<WidgetCall> draw(int width, int height, bool selected)
{
    cPtr<RecordingWidget> overlay(new RecordingWidget(width, height));
    allplugins::cMetaDataMarker().drawMarker(overlay, 100, 60, selected);
    return overlay->calls;
}

void expectLine(const WidgetCall& call, const Line& l, const cColour& colour)
{
    ASSERT_EQ(call.op, "line");
    ASSERT_EQ(call.points.size(), 2u);
    EXPECT_FLOAT_EQ(call.points[0].x, l.x0);
    EXPECT_FLOAT_EQ(call.points[0].y, l.y0);
    EXPECT_FLOAT_EQ(call.points[1].x, l.x1);
    EXPECT_FLOAT_EQ(call.points[1].y, l.y1);
    EXPECT_EQ(call.colours[0], colour);
}

void expectDot(const WidgetCall& call, float x, float y, float radius, const cColour& colour)
{
    ASSERT_EQ(call.op, "dot");
    EXPECT_FLOAT_EQ(call.points[0].x, x);
    EXPECT_FLOAT_EQ(call.points[0].y, y);
    EXPECT_FLOAT_EQ(call.radius, radius);
    EXPECT_EQ(call.colours[0], colour);
}
} // namespace

// On 720 x 576 (ratio 1.25) the plain cross is 16 wide and 20 high; on a square overlay, or one without height,
// its arms are equal.
TEST(MetaDataMarker, ThePlainCrossHasAShadowOnePixelOff)
{
    struct Case {
        int width, height;
        float halfWidth;
    };
    for (const Case& c : {Case{720, 576, 8.0f}, Case{400, 400, 10.0f}, Case{720, 0, 10.0f}}) {
        SCOPED_TRACE(c.width * 10000 + c.height);
        const std::vector<WidgetCall> calls = draw(c.width, c.height, false);
        ASSERT_EQ(calls.size(), 6u);
        expectDot(calls[0], 101, 61, 10, kBlack);
        expectLine(calls[1], {101 - c.halfWidth, 61, 101 + c.halfWidth, 61}, kBlack);
        expectLine(calls[2], {101, 71, 101, 51}, kBlack);
        expectDot(calls[3], 100, 60, 10, kGrey);
        expectLine(calls[4], {100 - c.halfWidth, 60, 100 + c.halfWidth, 60}, kGrey);
        expectLine(calls[5], {100, 70, 100, 50}, kGrey);
    }
}

// Selected on 720 x 576: a cross 32 wide and 40 high, each yellow ring between two black ones.
TEST(MetaDataMarker, TheSelectedMarkerIsRingedInYellow)
{
    const std::vector<WidgetCall> calls = draw(720, 576, true);
    ASSERT_EQ(calls.size(), 8u);
    const float radii[] = {16, 12, 32, 28};
    for (int i = 0; i < 4; ++i)
        expectDot(calls[i], 100, 60, radii[i], kBlack);
    expectDot(calls[4], 100, 60, 14, kYellow);
    expectDot(calls[5], 100, 60, 30, kYellow);
    expectLine(calls[6], {84, 60, 116, 60}, kWhite);
    expectLine(calls[7], {100, 80, 100, 40}, kWhite);
}
