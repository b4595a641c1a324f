// The dead-pixel repair's identity, settings page, enable captions, pointer markers and
// magnifier, through the stand-in host.
#include <sstream>

#include "ConstructorRefusal.h"
#include "PageListing.h"
#include "RepairSession.h"
#include "lxos/KeyState.h"

using namespace repairtest;

namespace {
// Every pixel of the clip its own colour, so the magnifier's cells can be told apart.
Bgra positions(int x, int y, int) { return Bgra{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77, 255}; }

const std::wstring kMiddleDot = L"\u00B7";

class DeadPixelPage : public RepairSession {
protected:
    EffectSession& startPage() { return start(LX_DEADPIXEL_PLUGIN, clip(320, 320, positions)); }
    std::vector<DrawCall> overlayCalls() { return session->monitor().overlay()->calls(); }
};

std::string rectText(float x, float y, float w, float h)
{
    return numberText(x) + "," + numberText(y) + "," + numberText(w) + "," + numberText(h);
}
} // namespace

TEST_F(DeadPixelPage, IdentityAndStartLines)
{
    startPage();
    const PluginIdentity& id = library->identity();
    EXPECT_EQ(id.deliverable, "Lumivex_LXDeadPixel");
    EXPECT_EQ(id.developerName, L"Lumivex");
    EXPECT_EQ(id.effectName, L"DeadPixel");
    EXPECT_EQ(id.uiClassId, torvane::cGuid("{EF9EACA4-0BE5-4B6C-B55E-13FB435CA933}"));
    EXPECT_EQ(id.renderClassId, torvane::cGuid("{5B9D77BE-9F7B-4DAE-AC5F-F8496025F7F8}"));
    const std::vector<std::string> lines = {"[LX - DeadPixel] this plugin has been compiled to run KASO v3 (64-bit)",
                                            "[LX - DeadPixel] Build date:27 June 2015 Build time: 21:31"};
    EXPECT_EQ(SharedHost::instance().startLines[LX_DEADPIXEL_PLUGIN], lines);

    const char* const declaredIn = "projects/lx/lxdeadpixel/cdeadpixel";
    expectNoParameterisedConstructor(id.uiClassId, "No parameterised \"cDeadPixelUI\" ctor", declaredIn, 40);
    expectNoParameterisedConstructor(id.renderClassId, "No parameterised \"cDeadPixelRender\" ctor", declaredIn, 78);
}

TEST_F(DeadPixelPage, ControlsInOrderWithTheirArguments)
{
    startPage();
    std::vector<std::string> expected = {
        "box MeasureMe 0,0,40,40 0.25,0.25,0.25",
        "toggle Page1B Text 1,1,7,1 'Identify dead pixels' on group 'Page1B' page 'Page1W' flag 1",
        "toggle Page2B info 1,3,7,1 'info' off group 'Page1B' page 'Page2W' flag 0",
        "toggle Page3B help 1,2,7,1 'help' off group 'Page1B' page 'Page3W' flag 0",
        "box Page1W 9,0,80,8 0.25,0.25,0.25",
        "box Page2W 9,0,80,8 0.25,0.25,0.25",
        "box Page3W 9,0,80,8 0.25,0.25,0.25",
        "label Page3W_help1 help1 1,1,27.5,1 'Each X pointer can be individually enabled or disabled.'",
        "label Page3W_help2 help2 1,2,27.5,1 'toggle controls allow population of surrounding pixels. '",
        "label Page2W_spare1 spare1 1,1,27.5,1 ''",
        "label Page2W_spare2 spare2 1,2,27.5,1 ''",
        "label Page2W_version version 1,3,27.5,1 ''",
    };
    struct PointerRow {
        const char* name;
        int column, row, x, y;
        const char *swatch, *swatchColour, *enableKey;
    };
    const PointerRow pointers[] = {
        {"Red", 0, 1, 200, 100, "Page1W_aa", "1,0,0", "onA"},
        {"Yellow", 0, 2, 200, 150, "Page1W_bb", "1,1,0", "onB"},
        {"Green", 0, 3, 200, 200, "Page1W_cc", "0,1,0", "onC"},
        {"Blue", 0, 4, 200, 250, "Page1W_dd", "0,0,1", "onD"},
        {"White", 26, 1, 250, 100, "Page1W_ee", "1,1,1", "onE"},
        {"Cyan", 26, 2, 250, 150, "Page1W_ff", "0,1,1", "onF"},
        {"Grey", 26, 3, 250, 200, "Page1W_gg", "0.5,0.5,0.5", "onG"},
        {"Pink", 26, 4, 250, 250, "Page1W_hh", nullptr, "onH"},
    };
    for (const PointerRow& p : pointers) {
        const std::string n = p.name;
        const std::string row = numberText(static_cast<float>(p.row));
        expected.push_back("toggle Page1W_" + n + ".toggle " + n + ".toggle " + rectText(p.column, p.row, 5, 1) +
                           " '" + n + "' off group '' page '' flag 0");
        expected.push_back("slider Page1W_" + n + ".x " + n + ".x " + rectText(p.column + 5, p.row, 4, 1) +
                           " 'X' '' " + std::to_string(p.x) + " -8000..8000 4/0 0.1/0.1 ");
        expected.push_back("slider Page1W_" + n + ".y " + n + ".y " + rectText(p.column + 9, p.row, 4, 1) +
                           " 'Y' '' " + std::to_string(p.y) + " -8000..8000 4/0 0.1/0.1 ");
    }
    const size_t swatches = expected.size();
    for (const PointerRow& p : pointers)
        expected.push_back(std::string("box ") + p.swatch + " " + rectText(p.column, p.row, 1, 1) + " " +
                           (p.swatchColour ? p.swatchColour : "?"));
    for (const PointerRow& p : pointers)
        expected.push_back(std::string("toggle Page1W_") + p.enableKey + "C " + p.enableKey + " " +
                           rectText(p.column + 0.4f, p.row, 0.8f, 1) + " '\xC2\xB7' off group '' page '' flag 1");
    for (const char* set : {"LP", "RP"})
        for (int n = 1; n <= 15; ++n) {
            if (n == 8)
                continue;
            const std::string key = set + std::to_string(n);
            const float column = (set[0] == 'L' ? 13.5f : 39.5f) + static_cast<float>((n - 1) % 5);
            expected.push_back("toggle Page1W_" + key + "C " + key + " " +
                               rectText(column, 1.5f + static_cast<float>((n - 1) / 5), 1, 1) +
                               " '+' off group '' page '' flag 0");
        }
    expected.push_back("box Page1W_kk 15.5,2.5,1,1 0,0,0");
    expected.push_back("box Page1W_mm 41.5,2.5,1,1 0,0,0");
    expected.push_back("menu Page2W_FormatSelectorC FormatSelector 1,4,27.5,1 YUV 8 bit|YUV 10 bit|RGB 8 bit|RGB 16 bit 0");
    for (const char* border : {"box Border1 1,0,7,1.5 0,0,1", "box Border2 0,0,1,6 0,0,1",
                               "box Border3 1,5.5,38.5,0.5 0,0,1", "box Border4 39.5,0,0.5,6 0,0,1",
                               "box Border5 8,0,31.5,0.5 0,0,1"})
        expected.push_back(border);

    std::vector<std::string> seen = describePage(session->page());
    // The pink swatch takes the host's menu pink, a colour the kit does not name: only its
    // box is checked.
    ASSERT_EQ(seen.size(), expected.size());
    const size_t pink = swatches + 7;
    EXPECT_EQ(seen[pink].substr(0, seen[pink].rfind(' ')), "box Page1W_hh 26,4,1,1");
    seen[pink] = expected[pink];
    EXPECT_EQ(seen, expected);

    EXPECT_TRUE(session->parameters().getBool(L"ResultHasKey", false));
    for (const wchar_t* text : {L"spare1", L"spare2", L"version"})
        EXPECT_FALSE(session->parameters().getString(text, L"").empty()) << toUtf8(text);
}

// The enable toggles' captions follow their states each time the host reports the current
// frame, and only then.
TEST_F(DeadPixelPage, EnableCaptionsFollowTheStatesAtEachFrame)
{
    startPage();
    auto caption = [&](const wchar_t* key) { return session->parameters().caption(key).value_or(L"?"); };
    for (const wchar_t* key : {L"onA", L"onB", L"onH"})
        EXPECT_EQ(caption(key), kMiddleDot);
    set("onB=true");
    EXPECT_EQ(caption(L"onB"), kMiddleDot);
    EXPECT_TRUE(session->parameters().getBool(L"onB", false));
    session->ui()->setCurrentFrame(2);
    EXPECT_EQ(caption(L"onB"), L">");
    EXPECT_EQ(caption(L"onA"), kMiddleDot);
    set("onB=false");
    EXPECT_EQ(caption(L"onB"), L">");
    session->render(1);
    EXPECT_EQ(caption(L"onB"), kMiddleDot);
}

// A pointer's marker is a large X in its colour around the marked pixel: outlined arms in
// its edge colour and a 3-pixel square while idle, solid arms and a 1-pixel square while
// the pointer hovers over it.
TEST_F(DeadPixelPage, PointerMarkers)
{
    startPage();
    const torvane::cColour blue(0, 0, 1), blueEdge(0.2f, 0.2f, 1);
    auto callsIn = [&](const char* op, const torvane::cColour& colour) {
        std::vector<DrawCall> found;
        for (const DrawCall& c : overlayCalls())
            if (c.op == op && c.colours[0] == colour)
                found.push_back(c);
        return found;
    };
    const float x = 200, y = 250; // "Blue"'s default place
    const std::vector<std::vector<float>> arms = {
        {x + 0.5f, y - 0.5f, x + 17, y - 22, x + 22, y - 16}, {x - 0.5f, y - 0.5f, x - 17, y - 22, x - 22, y - 16},
        {x - 0.5f, y + 0.5f, x - 17, y + 22, x - 22, y + 16}, {x + 0.5f, y + 0.5f, x + 17, y + 22, x + 22, y + 16}};

    session->ui()->onMouseMove(5.0f, 5.0f);
    std::vector<DrawCall> idle = callsIn("drawTriangle", blue);
    ASSERT_EQ(idle.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(idle[i].numbers, arms[i]);
        EXPECT_EQ(idle[i].colours.at(1), blueEdge);
    }
    std::vector<DrawCall> square = callsIn("drawQuad", blue);
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].numbers, (std::vector<float>{x - 1.5f, y - 1.5f, x + 1.5f, y - 1.5f, x + 1.5f, y + 1.5f,
                                                     x - 1.5f, y + 1.5f}));
    EXPECT_TRUE(callsIn("fillTriangle", blue).empty());

    session->ui()->onMouseMove(205.0f, 240.0f); // within 20 of (200, 250)
    std::vector<DrawCall> solid = callsIn("fillTriangle", blue);
    ASSERT_EQ(solid.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(solid[i].numbers, arms[i]);
    square = callsIn("drawQuad", blue);
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].numbers, (std::vector<float>{x - 0.5f, y - 0.5f, x + 0.5f, y - 0.5f, x + 0.5f, y + 0.5f,
                                                     x - 0.5f, y + 0.5f}));
    EXPECT_TRUE(session->parameters().getBool(L"Blue.toggle", false));
}

// While F11 or Z is held, the pointer under the mouse shows a 10 x 10 square of the
// picture around its pixel, 30 times enlarged, at the overlay's top left, framed in the
// pointer's colour ("Pink": red 1, green 0.1, blue 0.5 give the bytes 255, 25, 127).
TEST_F(DeadPixelPage, TheMagnifierShowsWhileF11OrZIsHeld)
{
    startPage();
    set("Pink.x=150");
    set("Pink.y=120");
    const Bgra pinkFrame{127, 25, 255, 255};
    for (const lxos::eKey key : {lxos::eKey::F11, lxos::eKey::Z}) {
        environment.keyboard().releaseAll();
        session->ui()->onMouseMove(152.0f, 118.0f);
        Picture overlay = session->monitor().overlay()->pixels();
        EXPECT_EQ(pixelOf(overlay, 10, 40).a, 0) << "no magnifier without a key";

        environment.keyboard().hold(key);
        session->ui()->onMouseMove(152.0f, 118.0f);
        overlay = session->monitor().overlay()->pixels();
        EXPECT_EQ(pixelOf(overlay, 10, 40), pinkFrame);
        EXPECT_EQ(pixelOf(overlay, 40, 10), pinkFrame);
        // Cell (i, j) shows picture pixel (150 - 5 + i, 120 - 5 + j) from (10 + 30i, 10 + 30j).
        for (int j = 1; j < 9; ++j)
            for (int i = 1; i < 9; ++i) {
                const Bgra cell = pixelOf(overlay, 10 + 30 * i + 8, 10 + 30 * j + 8);
                ASSERT_EQ(cell, positions(145 + i, 115 + j, 1)) << "cell " << i << "," << j;
            }
    }
}
