// The counter's background box in a drawn frame: where it lands from the text pad, the box trims and moves, its
// colours and gradients at a few pixels, its border and its shadow. The text itself is transparent here.
//
// Frame 320 x 288, "FontHeight" 40: the text is 20 pixels high (40 x 288 / 576). With the text pad at (tx, ty)
// the layout point is (160 + tx, 124 + ty); the box starts there (plus "BoxMoveX", and "BoxMoveY" percent of the
// text height), is as wide as the text " 0 " plus "BoxTrimX" and as high as "X" plus "BoxTrimY" percent.
// Pixel (i, j) is centred on (i, j), so a box edge on a whole coordinate half covers the pixel on it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CounterFrame.h"

using lxtest::CounterFrame;
using lxtest::DrawTarget;

namespace {

constexpr int kWidth = 320, kHeight = 288;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kRed = 0xFFFF0000u;

struct Rect {
    int x, y, w, h;
};

// The box as the parameters below place it. Glyph by glyph ("Monospace") the text " 0 " is two space cells and
// the cell of "0", each times its spacing of 2/3, and the box is widened.
Rect expectedBox(bool monospace = false, int eye = 0)
{
    const float zero = lxtest::measureText(L"0", 20).Width, dot = lxtest::measureText(L".", 20).Width;
    const float f = 2.0f / 3.0f;
    const int textWidth = monospace ? static_cast<int>(2 * (dot - f) * f + zero * f)
                                    : static_cast<int>(lxtest::measureText(L" 0 ", 20).Width);
    const int textHeight = static_cast<int>(lxtest::measureText(L"X", 20).Height);
    const int w = textWidth + 30;                               // "BoxTrimX" 30.7
    const Rect box{100 + 7 + eye, 134 + 10, w, textHeight + 5}; // pad (-60, 10), moves 7.9 and 10, trim 5
    return monospace ? Rect{box.x, box.y, static_cast<int>(w * 1.1 + 25), box.h} : box;
}

CounterFrame boxFrame()
{
    CounterFrame frame(kWidth, kHeight, kBlue);
    auto& p = *frame.params;
    p.putFloat(L"TextAlpha", 0.0f);
    p.putFloat(L"TextPosition.x", -60.0f);
    p.putFloat(L"TextPosition.y", 10.0f);
    p.putFloat(L"BoxMoveX", 7.9f);
    p.putFloat(L"BoxMoveY", 50.0f); // 10 pixels
    p.putFloat(L"BoxTrimX", 30.7f);
    p.putFloat(L"BoxTrimY", 25.0f); // 5 pixels
    p.putBool(L"tBoxON", true);
    p.putColour(L"BoxColor1", torvane::cColour(1, 0, 0));
    p.putColour(L"BoxColor2", torvane::cColour(0, 0, 1));
    p.putFloat(L"BoxAlpha1", 255.0f);
    p.putFloat(L"BoxAlpha2", 255.0f);
    return frame;
}

int red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
int green(std::uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
int blue(std::uint32_t argb) { return static_cast<int>(argb & 0xFF); }

} // namespace

TEST(CounterBox, SolidFillCoversTheBoxFromThePadsTrimsAndMoves)
{
    struct Case {
        bool monospace;
        const wchar_t* eye;
        int shift; // the right eye moves the box by twice the disparity (3)
    };
    for (const Case& c : {Case{false, L"mono", 0}, Case{true, L"mono", 0}, Case{false, L"right", 6}}) {
        CounterFrame frame = boxFrame();
        frame.params->putBool(L"Monospace", c.monospace);
        frame.params->putProperty(L"processEyeState", c.eye);
        frame.params->putFloat(L"disparity", 3.0f);
        const auto t = frame.render();
        const Rect b = expectedBox(c.monospace, c.shift);
        const int midX = b.x + b.w / 2, midY = b.y + b.h / 2;
        SCOPED_TRACE(std::string(c.monospace ? "monospace " : "proportional ") + (c.shift ? "right eye" : ""));
        EXPECT_EQ(t->pixel(b.x + 1, b.y + 1), kRed);
        EXPECT_EQ(t->pixel(b.x + b.w - 1, b.y + b.h - 1), kRed);
        EXPECT_EQ(t->pixel(midX, midY), kRed);
        for (auto [x, y] : {std::pair{b.x, midY}, {b.x + b.w, midY}, {midX, b.y}, {midX, b.y + b.h}}) {
            EXPECT_GT(red(t->pixel(x, y)), 80) << "edge " << x << "," << y;
            EXPECT_LT(red(t->pixel(x, y)), 175) << "edge " << x << "," << y;
        }
        for (auto [x, y] : {std::pair{b.x - 1, midY}, {b.x + b.w + 1, midY}, {midX, b.y - 1}, {midX, b.y + b.h + 1}})
            EXPECT_EQ(t->pixel(x, y), kBlue) << "outside " << x << "," << y;
    }
}

TEST(CounterBox, FadeHalvesTheBoxAlpha)
{
    CounterFrame frame = boxFrame();
    frame.params->putFloat(L"fade", 50.0f);
    const auto t = frame.render();
    const Rect b = expectedBox();
    // Alpha 127 of red over opaque blue.
    const std::uint32_t p = t->pixel(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_NEAR(red(p), 127, 1);
    EXPECT_NEAR(blue(p), 128, 1);
}

TEST(CounterBox, GradientsAcrossTheBox)
{
    const Rect b = expectedBox();
    const int midY = b.y + b.h / 2;
    // Share of the second colour at a pixel centre x of a horizontal gradient over the box.
    const auto t = [&b](int x) { return (x - b.x) / static_cast<double>(b.w); };

    { // Plain: red to blue left to right.
        CounterFrame frame = boxFrame();
        frame.params->putBool(L"gradON", true);
        const auto img = frame.render();
        for (int x : {b.x + 2, b.x + b.w / 4, b.x + b.w / 2, b.x + b.w - 2}) {
            EXPECT_NEAR(red(img->pixel(x, midY)), 255 * (1 - t(x)), 2) << x;
            EXPECT_NEAR(blue(img->pixel(x, midY)), 255 * t(x), 2) << x;
        }
    }
    { // Triangular blend: blue in the middle, red at both sides.
        CounterFrame frame = boxFrame();
        frame.params->putBool(L"gradON", true);
        frame.params->putBool(L"gradStyle3", true);
        const auto img = frame.render();
        const int mid = b.x + b.w / 2;
        EXPECT_NEAR(blue(img->pixel(mid, midY)), 255 * (1 - std::fabs(t(mid) - 0.5) * 2), 2);
        EXPECT_GT(red(img->pixel(b.x + 1, midY)), 230);
        EXPECT_GT(red(img->pixel(b.x + b.w - 1, midY)), 230);
    }
    { // Vertical, its pattern moved down half the box by "boxTrimY": the first colour restarts in the middle
        // row while the box itself stays where it was.
        CounterFrame frame = boxFrame();
        frame.params->putBool(L"gradON", true);
        frame.params->putFloat(L"gradAngle", 90.0f);
        frame.params->putFloat(L"boxTrimY", b.h / 2.0f);
        const auto img = frame.render();
        const int x = b.x + b.w / 2;
        const int top = b.y + b.h / 2;
        EXPECT_NEAR(red(img->pixel(x, top)), 255, 2);
        EXPECT_NEAR(blue(img->pixel(x, top - 1)), 255.0 * (b.h - 1) / b.h, 2);
        EXPECT_EQ(img->pixel(x, b.y - 1), kBlue);
        EXPECT_NE(img->pixel(x, b.y + 1), kBlue);
    }
    { // The sheen band: the first colour but for a peak of the sheen colour in the middle, with "gradON" off.
        CounterFrame frame = boxFrame();
        frame.params->putBool(L"boxGradON", true);
        frame.params->putFloat(L"boxGradWid", 50.0f);
        frame.params->putFloat(L"boxGradOpac", 100.0f);
        frame.params->putColour(L"bSheenColor", torvane::cColour(0, 1, 0));
        const auto img = frame.render();
        const int mid = b.x + b.w / 2;
        EXPECT_GT(green(img->pixel(mid, midY)), 200);
        EXPECT_GT(red(img->pixel(b.x + b.w / 5, midY)), 240);
        EXPECT_GT(red(img->pixel(b.x + b.w * 4 / 5, midY)), 240);
    }
}

TEST(CounterBox, BorderWidthAndColour)
{
    const Rect b = expectedBox();
    const int midY = b.y + b.h / 2;
    struct Case {
        bool scaled;
        float lineWidth;
        float halfWidth; // 4 x 400 / 320 = 5; scaled 8 x 20 x 20 / 320 = 10
    };
    for (const Case& c : {Case{false, 4.0f, 2.5f}, Case{true, 8.0f, 5.0f}}) {
        CounterFrame frame = boxFrame();
        auto& p = *frame.params;
        p.putBool(L"tBoxON", false);
        p.putBool(L"tBoxBorderON", true);
        p.putBool(L"tBoxLineScale", c.scaled);
        p.putFloat(L"boxLineW", c.lineWidth);
        p.putColour(L"BoxColor3", torvane::cColour(1, 1, 1));
        const auto img = frame.render();
        const int inner = static_cast<int>(c.halfWidth) - 1, outer = static_cast<int>(c.halfWidth) + 2;
        EXPECT_EQ(img->pixel(b.x + inner, midY), 0xFFFFFFFFu) << c.scaled;
        EXPECT_EQ(img->pixel(b.x - inner, midY), 0xFFFFFFFFu) << c.scaled;
        EXPECT_EQ(img->pixel(b.x + outer, midY), kBlue) << c.scaled;
        EXPECT_EQ(img->pixel(b.x - outer, midY), kBlue) << c.scaled;
    }

    // With the reversed gradient the border colour does not show: second colour on the left, first on the right.
    CounterFrame frame = boxFrame();
    auto& p = *frame.params;
    p.putBool(L"tBoxON", false);
    p.putBool(L"tBoxBorderON", true);
    p.putBool(L"BoxBorderGradON", true);
    p.putFloat(L"boxLineW", 4.0f);
    p.putColour(L"BoxColor3", torvane::cColour(1, 1, 1));
    const auto img = frame.render();
    EXPECT_GT(blue(img->pixel(b.x + 1, midY)), 230);
    EXPECT_LT(green(img->pixel(b.x + 1, midY)), 10);
    EXPECT_GT(red(img->pixel(b.x + b.w - 1, midY)), 230);
    EXPECT_LT(green(img->pixel(b.x + b.w - 1, midY)), 10);
}

TEST(CounterBox, ShadowFollowsTheBoxShadowPad)
{
    CounterFrame frame = boxFrame();
    auto& p = *frame.params;
    p.putBool(L"tBoxON", false);
    p.putBool(L"tBoxShadowON", true);
    p.putColour(L"BoxShadowColor", torvane::cColour(0, 0, 0));
    p.putFloat(L"BoxShadowAlpha", 255.0f);
    p.putInt(L"boxShadType", 9); // outside the choices: the sharpest shadow
    // The pad 90 right of and 10 above the text pad is no offset; this one is (20, 15).
    p.putFloat(L"BoxShadow.x", -60.0f + 90.0f + 20.0f);
    p.putFloat(L"BoxShadow.y", 10.0f - 10.0f + 15.0f);
    const auto img = frame.render();
    const Rect b = expectedBox();
    const Rect s{b.x + 20, b.y + 15, b.w, b.h};
    // The shadow's alpha is softened in place, which smears its edges over a few pixels, most to the right and
    // down: nearly black inside, the background a few pixels beyond its edges.
    EXPECT_LE(blue(img->pixel(s.x + s.w / 2, s.y + s.h / 2)), 8);
    EXPECT_LE(blue(img->pixel(s.x + 3, s.y + 3)), 8);
    EXPECT_EQ(img->pixel(b.x + 3, b.y + 3), kBlue); // the box's own place, off the shadow
    EXPECT_EQ(img->pixel(s.x - 6, s.y + s.h / 2), kBlue);
    EXPECT_EQ(img->pixel(s.x + s.w + 8, s.y + s.h / 2), kBlue);
    EXPECT_EQ(img->pixel(s.x + s.w / 2, s.y + s.h + 8), kBlue);
}

TEST(CounterBox, NothingWithoutItsFlagsInEitherMode)
{
    for (bool direct : {true, false}) {
        CounterFrame frame = boxFrame();
        frame.params->putBool(L"tBoxON", false);
        frame.params->putBool(L"quality", direct);
        frame.params->putFloat(L"fade", 100.0f);
        const auto img = frame.render();
        EXPECT_TRUE(lxtest::allPixels(*img, kWidth, kHeight, kBlue)) << direct;
    }
}
