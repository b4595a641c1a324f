// The dead-pixel repair's class refusal, enable captions, pointer markers and magnifier,
// through the stand-in host.
#include <sstream>

#include "ConstructorRefusal.h"
#include "DeadPixelPointers.h"
#include "RepairSession.h"
#include "lxos/KeyState.h"
#include "ui/XYControl.h"

using namespace repairtest;
using allplugins::DeadPixelPointer;
using allplugins::kDeadPixelPointers;
using allplugins::xyPadToggleKey;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;

namespace {
const DeadPixelPointer& kRed = kDeadPixelPointers[0];
const DeadPixelPointer& kYellow = kDeadPixelPointers[1];
const DeadPixelPointer& kBlue = kDeadPixelPointers[3];
const DeadPixelPointer& kPink = kDeadPixelPointers[7];

// Every pixel of the clip its own colour, so the magnifier's cells can be told apart.
Bgra positions(int x, int y, int) { return Bgra{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77, 255}; }

const std::wstring kMiddleDot = L"\u00B7";

class DeadPixelPage : public RepairSession {
protected:
    EffectSession& startPage() { return start(LX_DEADPIXEL_PLUGIN, clip(320, 320, positions)); }
    std::vector<DrawCall> overlayCalls() { return session->monitor().overlay()->calls(); }
};
} // namespace

TEST_F(DeadPixelPage, ParameterisedConstructionIsRefusedNamingTheClass)
{
    startPage();
    const PluginIdentity& id = library->identity();
    const char* const declaredIn = "projects/lx/lxdeadpixel/cdeadpixel";
    expectNoParameterisedConstructor(id.uiClassId, "No parameterised \"cDeadPixelUI\" ctor", declaredIn, 40);
    expectNoParameterisedConstructor(id.renderClassId, "No parameterised \"cDeadPixelRender\" ctor", declaredIn, 78);
}

// The enable toggles' captions follow their states each time the host reports the current
// frame, and only then.
TEST_F(DeadPixelPage, EnableCaptionsFollowTheStatesAtEachFrame)
{
    startPage();
    auto caption = [&](const wchar_t* key) { return session->parameters().caption(key).value_or(L"?"); };
    for (const DeadPixelPointer* pointer : {&kRed, &kYellow, &kPink})
        EXPECT_EQ(caption(pointer->enableKey), kMiddleDot);
    set(kYellow.enableKey, "true");
    EXPECT_EQ(caption(kYellow.enableKey), kMiddleDot);
    EXPECT_TRUE(session->parameters().getBool(kYellow.enableKey, false));
    session->ui()->setCurrentFrame(2);
    EXPECT_EQ(caption(kYellow.enableKey), L">");
    EXPECT_EQ(caption(kRed.enableKey), kMiddleDot);
    set(kYellow.enableKey, "false");
    EXPECT_EQ(caption(kYellow.enableKey), L">");
    session->render(1);
    EXPECT_EQ(caption(kYellow.enableKey), kMiddleDot);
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
    const std::vector<std::vector<float>> arms = {{x + 0.5f, y - 0.5f, x + 17, y - 22, x + 22, y - 16},
                                                  {x - 0.5f, y - 0.5f, x - 17, y - 22, x - 22, y - 16},
                                                  {x - 0.5f, y + 0.5f, x - 17, y + 22, x - 22, y + 16},
                                                  {x + 0.5f, y + 0.5f, x + 17, y + 22, x + 22, y + 16}};

    session->ui()->onMouseMove(5.0f, 5.0f);
    std::vector<DrawCall> idle = callsIn("drawTriangle", blue);
    ASSERT_EQ(idle.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(idle[i].numbers, arms[i]);
        EXPECT_EQ(idle[i].colours.at(1), blueEdge);
    }
    std::vector<DrawCall> square = callsIn("drawQuad", blue);
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].numbers,
              (std::vector<float>{x - 1.5f, y - 1.5f, x + 1.5f, y - 1.5f, x + 1.5f, y + 1.5f, x - 1.5f, y + 1.5f}));
    EXPECT_TRUE(callsIn("fillTriangle", blue).empty());

    session->ui()->onMouseMove(205.0f, 240.0f); // within 20 of (200, 250)
    std::vector<DrawCall> solid = callsIn("fillTriangle", blue);
    ASSERT_EQ(solid.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(solid[i].numbers, arms[i]);
    square = callsIn("drawQuad", blue);
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].numbers,
              (std::vector<float>{x - 0.5f, y - 0.5f, x + 0.5f, y - 0.5f, x + 0.5f, y + 0.5f, x - 0.5f, y + 0.5f}));
    EXPECT_TRUE(session->parameters().getBool(xyPadToggleKey(kBlue.name), false));
}

// While F11 or Z is held, the pointer under the mouse shows a 10 x 10 square of the
// picture around its pixel, 30 times enlarged, at the overlay's top left, framed in the
// pointer's colour ("Pink": red 1, green 0.1, blue 0.5 give the bytes 255, 25, 127).
TEST_F(DeadPixelPage, TheMagnifierShowsWhileF11OrZIsHeld)
{
    startPage();
    set(xyPadXKey(kPink.name), "150");
    set(xyPadYKey(kPink.name), "120");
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
