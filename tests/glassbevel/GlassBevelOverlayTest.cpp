// The glass bevel on the monitor, through the stand-in host's library in-process: the
// pane outlined in red and the inner edge of its bevel in green (left out when the bevel
// is wider than half the pane), targets on the corners and sideways arrowheads on the
// inner handle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlassBevelKeys.h"
#include "PluginHostTest.h"
#include "ui/XYControl.h"

namespace {
using namespace lxplugintest;
namespace glassbevel = allplugins::glassbevel;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;
using torvane::cColour;

const cColour kRed(1, 0, 0);
const cColour kGreen(0, 1, 0);
const cColour kYellow(1, 1, 0);
const cColour kWhite(1, 1, 1);

std::vector<std::vector<float>> callsOf(const std::vector<DrawCall>& calls, const char* op, const cColour& colour)
{
    std::vector<std::vector<float>> found;
    for (const DrawCall& c : calls)
        if (c.op == op && !c.colours.empty() && c.colours[0] == colour)
            found.push_back(c.numbers);
    return found;
}

// A 200 x 160 picture: the default pane runs from (20, 144) to (180, 16) with its inner
// handle at x 176, a bevel of 4.
class GlassBevelOverlay : public GpuPluginTest {
protected:
    void startWithPage() { start("Lumivex_LXGlassBevel", flatPicture(200, 160, Rgba{90, 90, 90, 255}), true, {}); }

    // Places the handles without the coupling of a corner's change, then lets the page
    // measure them through a change of the inner handle, which moves nothing else.
    void place(float blx, float bly, float trx, float try_, float innerX)
    {
        ParameterStore& p = session->parameters();
        p.setFloat(xyPadXKey(glassbevel::kBottomLeftPad), blx);
        p.setFloat(xyPadYKey(glassbevel::kBottomLeftPad), bly);
        p.setFloat(xyPadXKey(glassbevel::kTopRightPad), trx);
        p.setFloat(xyPadYKey(glassbevel::kTopRightPad), try_);
        p.setFloat(xyPadXKey(glassbevel::kInnerEdgePad), innerX);
        session->ui()->onParamChange(xyPadXKey(glassbevel::kInnerEdgePad));
    }

    std::vector<DrawCall> redraw()
    {
        session->ui()->onRedraw();
        return session->monitor().overlay()->calls();
    }
};

struct Outline {
    const char* what;
    float blx, bly, trx, try_, innerX;
    std::vector<float> pane;  // x, y, width, height
    std::vector<float> inner; // empty: not drawn
};

TEST_F(GlassBevelOverlay, OutlinesThePaneAndTheInnerEdge)
{
    startWithPage();
    const std::vector<DrawCall> atDefaults = redraw();
    EXPECT_EQ(callsOf(atDefaults, "drawRect", kRed), (std::vector<std::vector<float>>{{20, 16, 160, 128}}));
    EXPECT_EQ(callsOf(atDefaults, "drawRect", kGreen), (std::vector<std::vector<float>>{{24, 20, 152, 120}}));

    const Outline cases[] = {
        {"swapped corners outline the same pane", 180, 16, 20, 144, 10, {20, 16, 160, 128}, {30, 26, 140, 108}},
        {"a bevel wider than half the width has no inner edge", 20, 144, 180, 16, 90, {20, 16, 160, 128}, {}},
        {"a bevel wider than half the height has no inner edge", 20, 144, 180, 16, 110, {20, 16, 160, 128}, {}},
        {"a bevel of exactly half of both leaves a point",
         20,
         144,
         180,
         -16,
         100,
         {20, -16, 160, 160},
         {100, 64, 0, 0}},
    };
    for (const Outline& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.blx, c.bly, c.trx, c.try_, c.innerX);
        const std::vector<DrawCall> calls = redraw();
        EXPECT_EQ(callsOf(calls, "drawRect", kRed), std::vector<std::vector<float>>{c.pane});
        const auto inner = callsOf(calls, "drawRect", kGreen);
        if (c.inner.empty())
            EXPECT_TRUE(inner.empty());
        else
            EXPECT_EQ(inner, std::vector<std::vector<float>>{c.inner});
    }
}

// Before the page is built the pane has no size yet: an overlay drawn then outlines a pane
// of nothing at the origin, and its inner edge with a bevel of 0.
TEST_F(GlassBevelOverlay, BeforeThePageIsBuiltTheSizesAreZero)
{
    start("Lumivex_LXGlassBevel", flatPicture(200, 160, Rgba{90, 90, 90, 255}));
    session->ui()->attachInput(cPtr<tplugin::iSourceContext>(&session->context()));
    session->ui()->attachMonitor(cPtr<tplugin::iMonitor>(&session->monitor()));
    const std::vector<DrawCall> calls = redraw();
    EXPECT_EQ(callsOf(calls, "drawRect", kRed), (std::vector<std::vector<float>>{{0, 0, 0, 0}}));
    EXPECT_EQ(callsOf(calls, "drawRect", kGreen), (std::vector<std::vector<float>>{{0, 0, 0, 0}}));
}

// The corners carry the target marker (a white dot among arrowheads); the inner handle two
// yellow arrowheads pointing at it from the right and the left, red and larger once the
// pointer hovers over it.
TEST_F(GlassBevelOverlay, HandleMarkers)
{
    startWithPage();
    std::vector<DrawCall> calls = redraw();
    EXPECT_EQ(callsOf(calls, "drawDot", kWhite), (std::vector<std::vector<float>>{{20, 144, 5}, {180, 16, 5}}));
    const std::vector<std::vector<float>> resting = {{177, 80, 186, 83, 186, 77}, {175, 80, 166, 83, 166, 77}};
    EXPECT_EQ(callsOf(calls, "drawTriangle", kYellow), resting);

    session->ui()->onMouseMove(170, 85);
    calls = redraw();
    const std::vector<std::vector<float>> selected = {{177, 80, 191, 85, 191, 75}, {175, 80, 161, 85, 161, 75}};
    EXPECT_TRUE(callsOf(calls, "drawTriangle", kYellow).empty());
    EXPECT_EQ(callsOf(calls, "drawTriangle", kRed), selected);
}

} // namespace
