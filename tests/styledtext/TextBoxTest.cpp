// The box painter both burn-ins share, driven by its record alone: which colour each end of the fill and of the
// border gradient takes (the counter runs its fill from the first colour, the timer from the second), what the
// gradient styles change, and that nothing is drawn without its switch.
//
// A 48 x 20 box at (8, 8) on opaque black, red first colour and blue second, a horizontal gradient over the box:
// a pixel one in from the left end is almost all of the gradient's first end, one in from the right almost all
// of its second.
#include <gtest/gtest.h>

#include "DrawTarget.h"
#include "TextBox.h"

using allplugins::TextBox;
using lxtest::DrawTarget;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr int kLeft = 9, kRight = 54, kMiddle = 32, kRow = 18;

TextBox redBlueBox()
{
    TextBox box;
    box.x = 8;
    box.y = 8;
    box.width = 48;
    box.height = 20;
    box.corner = 1;
    box.colour1 = lx2d::Color(255, 255, 0, 0);
    box.colour2 = lx2d::Color(255, 0, 0, 255);
    box.borderColour = lx2d::Color(255, 255, 255, 255);
    box.borderWidth = 4.0f;
    box.gradientArea = lx2d::Rect(8, 8, 48, 20);
    return box;
}

enum class Hue { Red, Blue };

// Mostly red or mostly blue, and no other colour in it.
void expectHue(const DrawTarget& t, int x, Hue hue, const char* what)
{
    const int wanted = hue == Hue::Red ? t.red(x, kRow) : t.blue(x, kRow);
    const int other = hue == Hue::Red ? t.blue(x, kRow) : t.red(x, kRow);
    EXPECT_GT(wanted, 225) << what << " at x " << x;
    EXPECT_LT(other, 30) << what << " at x " << x;
    EXPECT_LT(t.green(x, kRow), 10) << what << " at x " << x;
}

} // namespace

TEST(TextBox, FillEndsByRecord)
{
    struct Case {
        const char* what;
        bool gradient, fromSecond, style1;
        Hue left, right;
    };
    const Case cases[] = {
        {"solid fill is the first colour", false, false, false, Hue::Red, Hue::Red},
        {"solid fill ignores the gradient's direction", false, true, false, Hue::Red, Hue::Red},
        {"gradient from the first colour", true, false, false, Hue::Red, Hue::Blue},
        {"gradient from the second colour", true, true, false, Hue::Blue, Hue::Red},
        {"style 1 runs from the first colour again", true, true, true, Hue::Red, Hue::Blue},
    };
    for (const Case& c : cases) {
        TextBox box = redBlueBox();
        box.fillOn = true;
        box.gradientFill = c.gradient;
        box.fillFromSecond = c.fromSecond;
        box.style1 = c.style1;
        DrawTarget t(64, 36, kBlack);
        allplugins::drawTextBox(t.graphics, box);
        expectHue(t, kLeft, c.left, c.what);
        expectHue(t, kRight, c.right, c.what);
    }
}

TEST(TextBox, BorderGradientRunsOppositeToTheFill)
{
    // The border's left edge lies on x = 8, where the border gradient starts.
    for (const bool fromSecond : {false, true}) {
        TextBox box = redBlueBox();
        box.borderOn = true;
        box.borderGradient = true;
        box.fillFromSecond = fromSecond;
        DrawTarget t(64, 36, kBlack);
        allplugins::drawTextBox(t.graphics, box);
        expectHue(t, 8, fromSecond ? Hue::Red : Hue::Blue, fromSecond ? "from second" : "from first");
        // Inside the box nothing: the fill is off.
        EXPECT_EQ(t.pixel(kMiddle, kRow), kBlack);
    }
    // Without its gradient the border is in its own colour.
    TextBox box = redBlueBox();
    box.borderOn = true;
    DrawTarget t(64, 36, kBlack);
    allplugins::drawTextBox(t.graphics, box);
    EXPECT_EQ(t.pixel(8, kRow), 0xFFFFFFFFu);
}

TEST(TextBox, ShapedBlendsPeakInTheMiddle)
{
    // Bell and triangle: the first colour at both ends, the second in the middle.
    for (const bool triangular : {false, true}) {
        TextBox box = redBlueBox();
        box.fillOn = true;
        box.gradientFill = true;
        box.style2 = !triangular;
        box.style3 = triangular;
        DrawTarget t(64, 36, kBlack);
        allplugins::drawTextBox(t.graphics, box);
        const char* what = triangular ? "triangular" : "bell";
        expectHue(t, kLeft, Hue::Red, what);
        expectHue(t, kMiddle, Hue::Blue, what);
        expectHue(t, kRight, Hue::Red, what);
    }
}

TEST(TextBox, NothingWithoutItsSwitches)
{
    TextBox box = redBlueBox();
    box.gradientFill = true;
    box.borderGradient = true;
    box.shadowDx = 3;
    box.shadowDy = 3;
    DrawTarget t(64, 36, kBlack);
    EXPECT_FALSE(allplugins::drawTextBox(t.graphics, box));
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(t.pixel(x, y), kBlack) << x << ", " << y;
}

TEST(TextBox, SolidShadowFallsAtItsOffset)
{
    // The shadow alone, green, 6 pixels right and down: its middle is green, the box's own top-left corner (not
    // under the shadow) stays black.
    TextBox box = redBlueBox();
    box.shadowOn = true;
    box.shadowDx = 6;
    box.shadowDy = 6;
    box.shadowFrom = lx2d::Color(255, 0, 255, 0);
    DrawTarget t(64, 36, kBlack);
    allplugins::drawTextBox(t.graphics, box);
    EXPECT_GT(t.green(kMiddle + 6, kRow + 6), 225);
    EXPECT_EQ(t.pixel(10, 10), kBlack);
}
