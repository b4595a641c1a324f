// The styled-text record on its own: cells of the glyph-by-glyph layout, the whole-text drawing order of face,
// glow and outline against a model drawn with the 2-D layer's own calls, the glow ramp and step, the sheens,
// and fonts that are not installed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "CounterFrame.h"
#include "StyledText.h"
#include "lx2d/Brush.h"
#include "lx2d/FontFamily.h"
#include "lx2d/GraphicsPath.h"
#include "lx2d/Pen.h"

using allplugins::StyledText;
using lxtest::DrawTarget;
using lxtest::kTextFamily;
using lxtest::samePixels;

namespace {

constexpr int kWidth = 240, kHeight = 80;
constexpr std::uint32_t kBackground = 0xFF183048u;
constexpr std::uint32_t kRed = 0xFFFF0000u;

StyledText plainText(int size = 40, int style = 0)
{
    StyledText text;
    text.setFontName(kTextFamily);
    text.setFontSize(size);
    text.setFontStyle(style);
    text.setPosition(10.0f, 5.0f);
    text.setFaceColour(255, 255, 255, 255);
    text.setOutlineWidth(0.0f);
    return text;
}

std::unique_ptr<DrawTarget> drawn(const StyledText& text, const std::wstring& s)
{
    auto target = std::make_unique<DrawTarget>(kWidth, kHeight, kBackground);
    text.draw(target->graphics, s, false, 0.0f, 0.0f);
    return target;
}

lx2d::RectF measured(const std::wstring& s) { return lxtest::measureText(s, 40); }

// The whole-text layout as drawn with the layer's calls: face, then the glow rings widest first and the
// outline stroked along the glyph outlines, then the face again.
std::unique_ptr<DrawTarget> modelWholeText(const std::wstring& s, std::uint32_t face, float outline,
                                           std::uint32_t outlineColour, float glowStep, std::uint32_t glowRgb,
                                           int glowAlpha)
{
    auto target = std::make_unique<DrawTarget>(kWidth, kHeight, kBackground);
    lx2d::Graphics& g = target->graphics;
    g.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);
    const lx2d::FontFamily family(kTextFamily);
    const lx2d::Font font(&family, 40.0f, 0, lx2d::UnitPixel);
    const lx2d::SolidBrush brush{lx2d::Color(face)};
    const lx2d::PointF at(10.0f, 5.0f);
    g.DrawString(s.c_str(), -1, &font, at, &brush);
    lx2d::GraphicsPath path;
    path.AddString(s.c_str(), -1, &family, 0, 40.0f, at);
    const int divisors[] = {2, 4, 6, 8, 11, 14, 18};
    for (int ring = 7; ring >= 1 && glowStep != 0.0f; --ring) {
        lx2d::Pen pen(lx2d::Color(((glowAlpha / divisors[ring - 1]) << 24) | glowRgb), ring * glowStep + outline);
        pen.SetLineJoin(lx2d::LineJoinRound);
        g.DrawPath(&pen, &path);
    }
    lx2d::Pen pen(lx2d::Color(outlineColour), outline);
    pen.SetLineJoin(lx2d::LineJoinRound);
    g.DrawPath(&pen, &path);
    g.DrawString(s.c_str(), -1, &font, at, &brush);
    return target;
}

} // namespace

TEST(StyledText, DigitsAndSignsTakeTheCellOfZero)
{
    const float zero = measured(L"0").Width;
    for (float spacing : {2.0f / 3.0f, 1.0f}) {
        StyledText text = plainText();
        text.setGlyphMode(true);
        text.setNumberSpacing(spacing);
        DrawTarget scratch(1, 1);
        for (const wchar_t* digits : {L"1111", L"8888", L"0000", L"+-71"})
            EXPECT_NEAR(text.draw(scratch.graphics, digits, true, 0, 0), 4.0f * spacing * zero, 1e-3) << digits;

        // Each digit is drawn at the start of its cell: "18" is "1" at the position and "8" one cell on.
        const auto glyphs = drawn(text, L"18");
        DrawTarget model(kWidth, kHeight, kBackground);
        const lx2d::FontFamily family(kTextFamily);
        const lx2d::Font font(&family, 40.0f, 0, lx2d::UnitPixel);
        const lx2d::SolidBrush white{lx2d::Color(0xFFFFFFFFu)};
        model.graphics.DrawString(L"1", 1, &font, lx2d::PointF(10.0f, 5.0f), &white);
        model.graphics.DrawString(L"8", 1, &font, lx2d::PointF(10.0f + spacing * zero, 5.0f), &white);
        EXPECT_TRUE(samePixels(*glyphs, model, kWidth, kHeight)) << spacing;
    }
}

TEST(StyledText, PunctuationSpacesAndOtherCharacters)
{
    const float zero = measured(L"0").Width, dot = measured(L".").Width;
    const float a = measured(L"a").Width, b = measured(L"b").Width;
    StyledText text = plainText();
    text.setGlyphMode(true);
    text.setNumberSpacing(0.9f);
    text.setCharSpacing(1.2f);
    text.setSpaceSpacing(0.5f);
    text.setDotSpacing(-5.0f); // a punctuation cell 5 pixels wider than "."
    DrawTarget scratch(1, 1);
    struct Case {
        const wchar_t* text;
        float advance;
    };
    const Case cases[] = {
        {L"12.5", 3 * 0.9f * zero + 0.9f * (dot + 5.0f)},
        {L"a b", 1.2f * a + 0.5f * (dot - 0.5f) + 1.2f * b},
        {L"(1)", 2 * 0.9f * (dot + 5.0f) + 0.9f * zero},
        {L"", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(text.draw(scratch.graphics, c.text, true, 0, 0), c.advance, 1e-3) << c.text;

    // Measuring: the advance and the height of "X", truncated; an empty text has only the height.
    int width = -1, height = -1;
    text.measure(scratch.graphics, L"", width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, static_cast<int>(measured(L"X").Height));
    text.measure(scratch.graphics, L"12.5", width, height);
    EXPECT_EQ(width, static_cast<int>(3 * 0.9f * zero + 0.9f * (dot + 5.0f)));

    // The whole-text layout measures the text's box.
    text.setGlyphMode(false);
    EXPECT_NEAR(text.draw(scratch.graphics, L"12.5 a", true, 0, 0), measured(L"12.5 a").Width, 1e-3);
}

TEST(StyledText, WholeTextDrawsFaceGlowOutlineAndFaceAgain)
{
    struct Case {
        float outline;
        float glowStep;
        std::uint32_t face;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0xFFFFFFFFu}, // the face alone
        {0.1f, 3.0f, 0xFFFFFFFFu}, // an outline of 0.1 or less draws neither outline nor glow
        {2.5f, 0.0f, 0xFFFFFFFFu}, // outline without glow
        {2.5f, 1.5f, 0xFFFFFFFFu}, // outline and seven rings
        {2.5f, 1.5f, 0x80FFFFFFu}, // a translucent face shows twice as dense inside the outline
    };
    for (const Case& c : cases) {
        StyledText text = plainText();
        text.setFaceColour(255, 255, 255, static_cast<std::uint8_t>(c.face >> 24));
        text.setOutlineWidth(c.outline);
        text.setOutlineColour(0, 0, 255, 255);
        text.setFontSize(40);
        text.setGlowColour(255, 200, 0, 255);
        text.setGlowWidth(c.glowStep, 40.0f * 5.0f); // step = 40 x glow / 200 x 5 = glow
        const bool outlined = c.outline > 0.1f;
        const auto target = drawn(text, L"Ag 42");
        const auto model = outlined
                               ? modelWholeText(L"Ag 42", c.face, c.outline, 0xFF0000FFu, c.glowStep, 0x00FFC800u, 255)
                               : drawn(plainText(), L"Ag 42");
        EXPECT_TRUE(samePixels(*target, *model, kWidth, kHeight)) << c.outline << " " << c.glowStep;
    }
}

TEST(StyledText, GlowRampAndStep)
{
    StyledText text;
    text.setGlowColour(10, 20, 30, 255);
    const std::uint32_t alphas[] = {127, 63, 42, 31, 23, 18, 14};
    for (int ring = 0; ring < 7; ++ring)
        EXPECT_EQ(text.glowColours()[ring], (alphas[ring] << 24) | 0x000A141Eu) << ring;

    // 93-pixel text (height 50 of 576 lines on 1080), glow 4 on a 1920-pixel frame.
    text.setFontSize(93);
    text.setGlowWidth(4.0f, 1920.0f);
    EXPECT_FLOAT_EQ(text.glowStep(), 93.0f * 4.0f / 1920.0f * 5.0f);
}

TEST(StyledText, FaceSheenBandsAndRepeatCountsThatAreNotPositive)
{
    StyledText text = plainText(60);
    text.setFaceColour(255, 0, 0, 255);
    text.setFaceSheenColour(0, 0, 255, 255);
    // Width 20: the face colour but for a band of the sheen colour over the middle fifth of each period.
    text.setFaceSheen(true, 0, 20, 1.0f);
    const auto once = drawn(text, L"888");
    int reddish = 0, bluish = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t p = once->pixel(x, y);
            const unsigned r = (p >> 16) & 0xFF, b = p & 0xFF;
            reddish += r > 240 && b < 15 ? 1 : 0;
            bluish += b > 200 && r < 55 ? 1 : 0;
        }
    EXPECT_GT(reddish, 100);
    EXPECT_GT(bluish, 20);

    // A count of 0 or less, or not a number, counts as one repetition.
    for (float count : {0.0f, -3.0f, std::nanf("")}) {
        text.setFaceSheen(true, 0, 20, count);
        EXPECT_TRUE(samePixels(*drawn(text, L"888"), *once, kWidth, kHeight)) << count;
    }
    text.setFaceSheen(true, 0, 20, 3.0f);
    EXPECT_FALSE(samePixels(*drawn(text, L"888"), *once, kWidth, kHeight));

    // The glyph-by-glyph layout fills the face with its solid colour only.
    text.setGlyphMode(true);
    StyledText solid = text;
    solid.setFaceSheen(false, 0, 100, 3.0f);
    EXPECT_TRUE(samePixels(*drawn(text, L"888"), *drawn(solid, L"888"), kWidth, kHeight));
}

TEST(StyledText, OutlineSheenFillsTheOutlinePen)
{
    StyledText text = plainText(60);
    text.setFaceColour(0, 0, 0, 0);
    text.setOutlineWidth(6.0f);
    text.setOutlineColour(255, 0, 0, 255);
    text.setOutlineSheenColour(0, 255, 0, 255);
    const auto plain = drawn(text, L"0");
    text.setOutlineSheen(true, 90, 20, 2.0f);
    const auto sheen = drawn(text, L"0");
    // Without the sheen the red outline only darkens the background's green; with it, some of it is green.
    int green = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_LE(plain->pixel(x, y) & 0x0000FF00u, kBackground & 0x0000FF00u) << x << "," << y;
            const std::uint32_t p = sheen->pixel(x, y);
            green += ((p >> 8) & 0xFF) > 200 && ((p >> 16) & 0xFF) < 55 ? 1 : 0;
        }
    EXPECT_GT(green, 10);
}

TEST(StyledText, FamilyThatIsNotInstalledDrawsInSansSerif)
{
    StyledText missing = plainText();
    missing.setFontName(L"No Such Family");
    StyledText sans = plainText();
    sans.setFontName(L"Liberation Sans");
    EXPECT_TRUE(samePixels(*drawn(missing, L"42"), *drawn(sans, L"42"), kWidth, kHeight));
    EXPECT_FALSE(samePixels(*drawn(missing, L"42"), *drawn(plainText(), L"42"), kWidth, kHeight));
}
