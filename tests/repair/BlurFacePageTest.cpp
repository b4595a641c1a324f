// The face blur's class refusal, high-quality switch, monitor overlay and centre marker,
// through the stand-in host.
#include <cmath>

#include "ConstructorRefusal.h"
#include "RepairSession.h"
#include "lxos/KeyState.h"
#include "BlurFaceKeys.h"
#include "ui/XYControl.h"

using namespace repairtest;
namespace blurface = allplugins::blurface;
using allplugins::xyPadToggleKey;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;

namespace {
Bgra grey(int, int, int) { return Bgra{90, 90, 90, 255}; }

class BlurFacePage : public RepairSession {
protected:
    EffectSession& startPage() { return start(LX_BLURFACE_PLUGIN, clip(200, 160, grey)); }
    std::vector<DrawCall> redrawOverlay()
    {
        session->ui()->onRedraw();
        return session->monitor().overlay()->calls();
    }
    std::vector<DrawCall> callsOf(const std::vector<DrawCall>& calls, const char* op, const torvane::cColour& colour)
    {
        std::vector<DrawCall> found;
        for (const DrawCall& c : calls)
            if (c.op == op && !c.colours.empty() && c.colours[0] == colour)
                found.push_back(c);
        return found;
    }
};

const torvane::cColour kGreen(0, 1, 0);
const torvane::cColour kRed(1, 0, 0);
const torvane::cColour kWhite(1, 1, 1);
} // namespace

TEST_F(BlurFacePage, ParameterisedConstructionIsRefusedNamingTheClass)
{
    startPage();
    const PluginIdentity& id = library->identity();
    const char* const declaredIn = "projects/lx/lxblurface/cblurface";
    expectNoParameterisedConstructor(id.uiClassId, "No parameterised \"cBlurFaceUI\" ctor", declaredIn, 47);
    expectNoParameterisedConstructor(id.renderClassId, "No parameterised \"cBlurFaceRender\" ctor", declaredIn, 86);
}

// The high-quality switch shows its "off" picture, and a click turns it on, stores it,
// shows the "on" picture and beeps.
TEST_F(BlurFacePage, TheHighQualitySwitch)
{
    startPage();
    auto shownPicture = [&] {
        std::wstring text;
        for (const DrawCall& c : session->page().boxWidget(blurface::kHighQuality)->calls())
            if (c.op == "drawText")
                text = c.text;
        return text;
    };
    const std::wstring off = shownPicture();
    ASSERT_GE(off.size(), 13u);
    EXPECT_EQ(off.substr(off.size() - 13), L"UI\\HQ_Off.bmp");
    EXPECT_FALSE(session->parameters().hasParameter(blurface::kHighQuality));

    const int beeps = environment.keyboard().beeps();
    session->clickBox(blurface::kHighQuality);
    EXPECT_TRUE(session->parameters().getBool(blurface::kHighQuality, false));
    EXPECT_EQ(shownPicture(), off.substr(0, off.size() - 13) + L"UI\\HQ_On.bmp");
    EXPECT_EQ(environment.keyboard().beeps(), beeps + 1);
}

// The overlay shows the mask's outer edge in green and the inner edge of its soft rim in
// red, dashed, around the centre: size 10 and aspect 0 give a shape of 2 x 80 - 6 = 154 by
// 2 x 80 - 12 = 148; softness 50 % halves it for the inner edge.
TEST_F(BlurFacePage, TheOverlayOutlinesTheMask)
{
    startPage();
    set(blurface::kSize, "10");
    set(blurface::kAspect, "0");
    set(blurface::kSoftEdge, "50");
    set(xyPadXKey(blurface::kCentrePad), "100.7");
    set(xyPadYKey(blurface::kCentrePad), "80");

    struct Outline {
        float halfWidth, halfHeight;
    };
    auto check = [&](const std::vector<DrawCall>& lines, Outline o, bool rectangle) {
        ASSERT_GT(lines.size(), 8u) << "dashes, not whole sides";
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const DrawCall& line : lines) {
            for (int end = 0; end < 2; ++end) {
                const float x = line.numbers[2 * end] - 100.0f, y = line.numbers[2 * end + 1] - 80.0f;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                if (rectangle) {
                    const bool onSide = std::fabs(std::fabs(x) - o.halfWidth) < 1e-3f ||
                                        std::fabs(std::fabs(y) - o.halfHeight) < 1e-3f;
                    EXPECT_TRUE(onSide) << line.describe();
                } else {
                    const double r = std::hypot(x / o.halfWidth, y / o.halfHeight);
                    EXPECT_NEAR(r, 1.0, 1e-3) << line.describe();
                }
            }
        }
        EXPECT_NEAR(left, -o.halfWidth, 0.5f);
        EXPECT_NEAR(right, o.halfWidth, 0.5f);
        EXPECT_NEAR(top, -o.halfHeight, 0.5f);
        EXPECT_NEAR(bottom, o.halfHeight, 0.5f);
    };

    set(blurface::kShape, "1");
    std::vector<DrawCall> calls = redrawOverlay();
    // Rectangles: half sizes truncated, 154 x 148 outside, trunc(154 x 0.5) x trunc(148 x 0.5) inside.
    check(callsOf(calls, "drawLine", kGreen), Outline{77, 74}, true);
    check(callsOf(calls, "drawLine", kRed), Outline{38, 37}, true);

    set(blurface::kShape, "0");
    calls = redrawOverlay();
    check(callsOf(calls, "drawLine", kGreen), Outline{77, 74}, false);
    check(callsOf(calls, "drawLine", kRed), Outline{38.5f, 37}, false);

    // A shape the menu does not offer (stored by other means) has no outline.
    session->parameters().setInt(blurface::kShape, 2);
    calls = redrawOverlay();
    EXPECT_TRUE(callsOf(calls, "drawLine", kGreen).empty());
    EXPECT_TRUE(callsOf(calls, "drawLine", kRed).empty());
}

// The centre's marker: four thin white strokes 5 to 11 pixels out while the pointer is
// elsewhere, red arrowheads 10 to 20 out while it hovers within 75 pixels.
TEST_F(BlurFacePage, TheCentreMarkerFollowsTheSelection)
{
    startPage();
    set(xyPadXKey(blurface::kCentrePad), "100");
    set(xyPadYKey(blurface::kCentrePad), "80");
    auto triangles = [&](const torvane::cColour& colour) {
        std::vector<std::vector<float>> found;
        for (const DrawCall& c : callsOf(session->monitor().overlay()->calls(), "drawTriangle", colour)) {
            EXPECT_EQ(c.colours.size(), 2u);
            EXPECT_EQ(c.colours.back(), colour);
            found.push_back(c.numbers);
        }
        return found;
    };
    session->ui()->onMouseMove(180.0f, 150.0f); // 80 and 70 away: sqrt(80² + 70²) > 75
    const std::vector<std::vector<float>> idle = {{89, 80, 95, 80, 95, 80},
                                                  {111, 80, 105, 80, 105, 80},
                                                  {100, 69, 100, 75, 100, 75},
                                                  {100, 91, 100, 85, 100, 85}};
    EXPECT_EQ(triangles(kWhite), idle);
    EXPECT_FALSE(session->parameters().getBool(xyPadToggleKey(blurface::kCentrePad), true));

    session->ui()->onMouseMove(150.0f, 120.0f); // 50 and 40 away: within 75
    const std::vector<std::vector<float>> selected = {
        {80, 80, 90, 82, 90, 78}, {120, 80, 110, 82, 110, 78}, {100, 60, 98, 70, 102, 70}, {100, 100, 98, 90, 102, 90}};
    EXPECT_EQ(triangles(kRed), selected);
    EXPECT_TRUE(session->parameters().getBool(xyPadToggleKey(blurface::kCentrePad), false));
}

// The page's centre follows the host: a value changed elsewhere moves the marker.
TEST_F(BlurFacePage, AParameterChangeRereadsTheCentre)
{
    startPage();
    set(xyPadXKey(blurface::kCentrePad), "40");
    set(xyPadYKey(blurface::kCentrePad), "30");
    session->ui()->onMouseMove(500.0f, 500.0f);
    bool found = false;
    for (const DrawCall& c : callsOf(session->monitor().overlay()->calls(), "drawTriangle", kWhite))
        found |= c.numbers[0] == 29.0f && c.numbers[1] == 30.0f;
    EXPECT_TRUE(found);
}
