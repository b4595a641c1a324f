// The three channel markers on the monitor overlay, drawn by the page's pads at their
// centred positions, unselected and selected.
#include <cwchar>
#include <string>
#include <tuple>
#include <vector>

#include "TubegunsPageFixture.h"

using namespace tubegunstest;
using torvane::cColour;
using tplugin::cPoint;

namespace {
// The expected form of one recorded drawing call. Circles and dots carry their centre as the only
// point; triangles carry three corners, and their radius stays 0 and is not compared.
struct Marker {
    std::string op;
    std::vector<cPoint> points;
    cColour colour; // both colours of the call
    float radius = 0.0f;
};

// What sets one channel's marker apart. The radii are listed in drawing order, so green's second
// 20 is a fifth dot drawn after the smallest one.
struct Channel {
    const wchar_t* pad;
    cColour dark, full;
    std::vector<float> dotRadii;
    bool ticksWhenSelected;
};

const Channel kRed{tubeguns::kRedPad, {0.9f, 0, 0}, {1, 0, 0}, {20, 16, 12, 8}, true};
const Channel kGreen{tubeguns::kGreenPad, {0, 0.9f, 0}, {0, 1, 0}, {20, 16, 12, 8, 20}, true};
const Channel kBlue{tubeguns::kBluePad, {0, 0, 0.9f}, {0, 0, 1}, {20, 16, 12, 8}, false};

cPoint pt(int x, int y) { return cPoint{static_cast<float>(x), static_cast<float>(y)}; }

// Adds four triangles in the order left, right, smaller y, larger y. Each has its tip d from the
// centre and its base at d / 2, reaching e to either side. With d = 11 and e = 0 the integer half
// is 5 and the triangle collapses to a line from 11 to 5 pixels out; with d = 20 and e = 2 it is
// an arrowhead whose base is 4 wide. Corner order counts, as points are compared by index.
void addTicks(std::vector<Marker>& out, int x, int y, int d, int e)
{
    const cColour white(1, 1, 1);
    const int h = d / 2;
    out.push_back({"triangle", {pt(x - d, y), pt(x - h, y + e), pt(x - h, y - e)}, white});
    out.push_back({"triangle", {pt(x + d, y), pt(x + h, y + e), pt(x + h, y - e)}, white});
    out.push_back({"triangle", {pt(x, y - d), pt(x - e, y - h), pt(x + e, y - h)}, white});
    out.push_back({"triangle", {pt(x, y + d), pt(x - e, y + h), pt(x + e, y + h)}, white});
}

// The calls one marker makes at overlay position (x, y).
std::vector<Marker> expectedMarker(const Channel& c, int x, int y, bool selected)
{
    std::vector<Marker> out;
    if (!selected) {
        out.push_back({"circle", {pt(x, y)}, c.dark, 20.0f});
        addTicks(out, x, y, 11, 0);
        return out;
    }
    // The dots come before the arrowheads because the calls are compared in sequence.
    for (float r : c.dotRadii)
        out.push_back({"dot", {pt(x, y)}, c.full, r});
    if (c.ticksWhenSelected)
        addTicks(out, x, y, 20, 2);
    return out;
}

class TubegunsMarkers : public TubegunsPage {
protected:
    void SetUp() override
    {
        // A 640 x 360 input: centred pads sit at (320, 180) plus their position.
        params->putFloat(xyPadXKey(tubeguns::kRedPad), -40);
        params->putFloat(xyPadYKey(tubeguns::kRedPad), 10);
        params->putFloat(xyPadXKey(tubeguns::kBluePad), 30);
        params->putFloat(xyPadYKey(tubeguns::kBluePad), -5);
        params->putFloat(xyPadXKey(tubeguns::kGreenPad), 0);
        params->putFloat(xyPadYKey(tubeguns::kGreenPad), -30);
        // Attached only after the positions are in place. They must agree with the overlay
        // coordinates written out in expectedRedraw(): red at (-40, 10), for example, gives (280,
        // 190).
        attachAll();
    }

    void expectMarkers(const std::vector<WidgetCall>& actual, const std::vector<Marker>& expected)
    {
        // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only
        // this helper, not the calling test.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("call " + std::to_string(i));
            const WidgetCall& a = actual[i];
            const Marker& e = expected[i];
            EXPECT_EQ(a.op, e.op);
            ASSERT_EQ(a.points.size(), e.points.size());
            for (size_t p = 0; p < e.points.size(); ++p) {
                EXPECT_FLOAT_EQ(a.points[p].x, e.points[p].x) << "point " << p;
                EXPECT_FLOAT_EQ(a.points[p].y, e.points[p].y) << "point " << p;
            }
            // Checks each recorded colour against the single expected one; the count below then
            // makes sure that a dot has one colour and a circle or triangle two.
            for (const cColour& colour : a.colours)
                EXPECT_EQ(colour, e.colour);
            EXPECT_EQ(a.colours.size(), e.op == "dot" ? 1u : 2u);
            if (e.op != "triangle") {
                EXPECT_FLOAT_EQ(a.radius, e.radius);
            }
        }
    }

    // The full call list for one redraw, with at most one pad selected; a name that matches no pad
    // gives three unselected markers. An unselected marker takes 5 calls, so that makes 15.
    // Selecting red gives 8 + 5 + 5 = 18, green 19, and blue 14, as it has no arrowheads.
    std::vector<Marker> expectedRedraw(const std::wstring& selectedPad)
    {
        std::vector<Marker> all;
        // Pads draw in the order they were made: red, blue, green.
        for (auto [channel, x, y] :
             {std::tuple{&kRed, 280, 190}, std::tuple{&kBlue, 350, 175}, std::tuple{&kGreen, 320, 150}}) {
            const std::vector<Marker> one = expectedMarker(*channel, x, y, selectedPad == channel->pad);
            all.insert(all.end(), one.begin(), one.end());
        }
        return all;
    }
};
} // namespace

TEST_F(TubegunsMarkers, UnselectedMarkersAreDarkRingsWithShortWhiteTicks)
{
    for (const wchar_t* pad : {tubeguns::kRedPad, tubeguns::kBluePad, tubeguns::kGreenPad})
        params->putBool(xyPadToggleKey(pad), false);
    // Hovering away from every marker leaves no pad selected.
    ui->onMouseMove(5.0f, 5.0f);
    expectMarkers(markersOfRedraw(), expectedRedraw(L""));
}

TEST_F(TubegunsMarkers, TheSelectedMarkerShowsDotsWithArrowheadsForRedAndGreenOnly)
{
    // The toggles are not cleared between rounds, so from the second round on this also checks
    // that selecting one pad deselects the one before.
    for (const wchar_t* pad : {tubeguns::kRedPad, tubeguns::kBluePad, tubeguns::kGreenPad}) {
        SCOPED_TRACE(std::string(pad, pad + wcslen(pad)));
        ui->onParamChange(xyPadToggleKey(pad));
        expectMarkers(markersOfRedraw(), expectedRedraw(pad));
    }
}

TEST_F(TubegunsMarkers, HoveringOverAMarkerSelectsItsPad)
{
    // Within the hit radius of 10 pixels of the blue marker at (350, 175).
    ui->onMouseMove(356.0f, 181.0f);
    // Each fallback is the opposite of the expected value, so a toggle that was never stored fails
    // the check.
    EXPECT_TRUE(params->getBool(xyPadToggleKey(tubeguns::kBluePad), false));
    EXPECT_FALSE(params->getBool(xyPadToggleKey(tubeguns::kRedPad), true));
    EXPECT_FALSE(params->getBool(xyPadToggleKey(tubeguns::kGreenPad), true));
    expectMarkers(markersOfRedraw(), expectedRedraw(tubeguns::kBluePad));
    // Just outside it (7 * 7 + 8 * 8 = 113 > 100): no pad.
    ui->onMouseMove(357.0f, 183.0f);
    EXPECT_FALSE(params->getBool(xyPadToggleKey(tubeguns::kBluePad), true));
}
