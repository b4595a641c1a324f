// The face blur's identity, settings page, monitor overlay and centre marker, through the
// stand-in host.
#include <cmath>

#include "ConstructorRefusal.h"
#include "PageListing.h"
#include "RepairSession.h"
#include "lxos/KeyState.h"

using namespace repairtest;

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

TEST_F(BlurFacePage, IdentityAndStartLine)
{
    startPage();
    const PluginIdentity& id = library->identity();
    EXPECT_EQ(id.deliverable, "Lumivex_LXBlurFace");
    EXPECT_EQ(id.developerName, L"Lumivex");
    EXPECT_EQ(id.effectName, L"BlurFace");
    EXPECT_EQ(id.uiClassId, torvane::cGuid("{F4119513-1883-4d38-82C1-C9DAB140F3F5}"));
    EXPECT_EQ(id.renderClassId, torvane::cGuid("{EE5B90D4-F90E-4e87-BAFD-3D422F07ACDE}"));
    EXPECT_EQ(SharedHost::instance().startLines[LX_BLURFACE_PLUGIN],
              std::vector<std::string>{"[LX - BlurFace] this plugin has been compiled to run KASO v3 (64-bit)"});

    const char* const declaredIn = "projects/lx/lxblurface/cblurface";
    expectNoParameterisedConstructor(id.uiClassId, "No parameterised \"cBlurFaceUI\" ctor", declaredIn, 47);
    expectNoParameterisedConstructor(id.renderClassId, "No parameterised \"cBlurFaceRender\" ctor", declaredIn, 86);
}

TEST_F(BlurFacePage, ControlsInOrderWithTheirArguments)
{
    startPage();
    const std::vector<std::string> expected = {
        "box MeasureMe 0,0,40,40 0.25,0.25,0.25",
        "box masterBG 0,0,9,6 0,0,0",
        "toggle master master 1,1.5,7,1 'BlurFace' on group 'master' page 'Page1W' flag 1",
        "box Page1W 9,0,25,5.5 0,0,0",
        "box PageAW 32.5,0,7,6 1,0,0",
        "label Page1W_labelshape lShape 0,1,3,0.8 'shape ->'",
        "menu Page1W_maskShapeC maskShape 3,1,5,0.8 round|square 0",
        "slider Page1W_maskSizeC maskSize 0,2,8,1 'size' '' 20 0..30 2/2 0.01/0.01 animate",
        "slider Page1W_maskAspectC maskAspect 0,3,8,1 '<--Wider ' '     Taller-->' 2 -5..5 1/1 0.01/0.01 animate",
        "slider Page1W_softEdgeC softEdge 0,4,8,1 'softness' '%' 25 5..50 2/0 0.1/0.1 animate",
        "label Page1W_labelBlur labelBlur 8.5,1,6,0.8 'BLUR'",
        "toggle Page1W_blur2C blur2 10.5,2,2,1 'med' on group '' page '' flag 1",
        "toggle Page1W_blur1C blur1 8.5,2,2,1 'low' off group 'Page1W_blur2C' page '' flag 0",
        "toggle Page1W_blur3C blur3 12.5,2,2,1 'high' off group 'Page1W_blur2C' page '' flag 0",
        "toggle Page1W_blur0C blur0 15,2,0.8,0.8 '' off group 'Page1W_blur2C' page '' flag 0",
        "slider Page1W_masterFadeC masterFade 8.5,3,6,2 'opacity' '%' 100 0..100 2/0 0.5/0.5 animate",
        "label Page1W_labelSec labelSec 15,1,9,0.8 'SECURITY'",
        "toggle Page1W_noSecC noSec 15,2,3,1 'normal' on group '' page '' flag 0",
        "toggle Page1W_highSecC highSec 18,2,3,1 'high' off group 'Page1W_noSecC' page '' flag 1",
        "toggle Page1W_maxSecC maxSec 21,2,3,1 'max.' off group 'Page1W_noSecC' page '' flag 0",
        // The centre pad: no room on the page, the frame's centre as its default.
        "toggle Page1W_centre.toggle centre.toggle 3,1,0,1 'centre' off group '' page '' flag 0",
        "slider Page1W_centre.x centre.x 3,1,0,1 'X' '' 100 -8000..8000 4/0 0.1/0.1 animate",
        "slider Page1W_centre.y centre.y 3,1,0,1 'Y' '' 80 -8000..8000 4/0 0.1/0.1 animate",
        "box Page1W_ToggleHQ 18.5,3.2,2,2 0,0,0 events",
        "box Border1 1,0,7,1.5 0,0,1",
        "box Border2 0,0,1,6 0,0,1",
        "box Border3 1,5.5,38.5,0.5 0,0,1",
        "box Border4 39.5,0,0.5,6 0,0,1",
        "box Border5 8,0,31.5,0.5 0,0,1",
    };
    EXPECT_EQ(describePage(session->page()), expected);
    EXPECT_TRUE(session->parameters().getBool(L"ForceSingleRenderProcess", false));
    EXPECT_TRUE(session->parameters().getBool(L"ResultHasKey", false));
}

// The high-quality switch shows its "off" picture, and a click turns it on, stores it,
// shows the "on" picture and beeps.
TEST_F(BlurFacePage, TheHighQualitySwitch)
{
    startPage();
    auto shownPicture = [&] {
        std::wstring text;
        for (const DrawCall& c : session->page().boxWidget(L"Page1W_ToggleHQ")->calls())
            if (c.op == "drawText")
                text = c.text;
        return text;
    };
    const std::wstring off = shownPicture();
    ASSERT_GE(off.size(), 13u);
    EXPECT_EQ(off.substr(off.size() - 13), L"UI\\HQ_Off.bmp");
    EXPECT_FALSE(session->parameters().hasParameter(L"Page1W_ToggleHQ"));

    const int beeps = environment.keyboard().beeps();
    session->clickBox(L"Page1W_ToggleHQ");
    EXPECT_TRUE(session->parameters().getBool(L"Page1W_ToggleHQ", false));
    EXPECT_EQ(shownPicture(), off.substr(0, off.size() - 13) + L"UI\\HQ_On.bmp");
    EXPECT_EQ(environment.keyboard().beeps(), beeps + 1);
}

// The overlay shows the mask's outer edge in green and the inner edge of its soft rim in
// red, dashed, around the centre: size 10 and aspect 0 give a shape of 2 x 80 - 6 = 154 by
// 2 x 80 - 12 = 148; softness 50 % halves it for the inner edge.
TEST_F(BlurFacePage, TheOverlayOutlinesTheMask)
{
    startPage();
    set("maskSize=10");
    set("maskAspect=0");
    set("softEdge=50");
    set("centre.x=100.7");
    set("centre.y=80");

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

    set("maskShape=1");
    std::vector<DrawCall> calls = redrawOverlay();
    // Rectangles: half sizes truncated, 154 x 148 outside, trunc(154 x 0.5) x trunc(148 x 0.5) inside.
    check(callsOf(calls, "drawLine", kGreen), Outline{77, 74}, true);
    check(callsOf(calls, "drawLine", kRed), Outline{38, 37}, true);

    set("maskShape=0");
    calls = redrawOverlay();
    check(callsOf(calls, "drawLine", kGreen), Outline{77, 74}, false);
    check(callsOf(calls, "drawLine", kRed), Outline{38.5f, 37}, false);

    // A shape the menu does not offer (stored by other means) has no outline.
    session->parameters().setInt(L"maskShape", 2);
    calls = redrawOverlay();
    EXPECT_TRUE(callsOf(calls, "drawLine", kGreen).empty());
    EXPECT_TRUE(callsOf(calls, "drawLine", kRed).empty());
}

// The centre's marker: four thin white strokes 5 to 11 pixels out while the pointer is
// elsewhere, red arrowheads 10 to 20 out while it hovers within 75 pixels.
TEST_F(BlurFacePage, TheCentreMarkerFollowsTheSelection)
{
    startPage();
    set("centre.x=100");
    set("centre.y=80");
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
    const std::vector<std::vector<float>> idle = {
        {89, 80, 95, 80, 95, 80}, {111, 80, 105, 80, 105, 80},
        {100, 69, 100, 75, 100, 75}, {100, 91, 100, 85, 100, 85}};
    EXPECT_EQ(triangles(kWhite), idle);
    EXPECT_FALSE(session->parameters().getBool(L"centre.toggle", true));

    session->ui()->onMouseMove(150.0f, 120.0f); // 50 and 40 away: within 75
    const std::vector<std::vector<float>> selected = {
        {80, 80, 90, 82, 90, 78}, {120, 80, 110, 82, 110, 78},
        {100, 60, 98, 70, 102, 70}, {100, 100, 98, 90, 102, 90}};
    EXPECT_EQ(triangles(kRed), selected);
    EXPECT_TRUE(session->parameters().getBool(L"centre.toggle", false));
}

// The page's centre follows the host: a value changed elsewhere moves the marker.
TEST_F(BlurFacePage, AParameterChangeRereadsTheCentre)
{
    startPage();
    set("centre.x=40");
    set("centre.y=30");
    session->ui()->onMouseMove(500.0f, 500.0f);
    bool found = false;
    for (const DrawCall& c : callsOf(session->monitor().overlay()->calls(), "drawTriangle", kWhite))
        found |= c.numbers[0] == 29.0f && c.numbers[1] == 30.0f;
    EXPECT_TRUE(found);
}
