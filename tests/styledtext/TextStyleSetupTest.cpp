// The main text's and the shadow's styles from the page's parameters: sizes, spacings, fonts, and the colours
// with their faded alphas, clamped where a percentage of 255 would overflow a byte.
#include <gtest/gtest.h>

#include "CounterFrame.h"
#include "StyledText.h"

using allplugins::StyledText;
using lxtest::CounterFrame;

namespace {

struct Styles {
    StyledText main, shadow;
};

Styles stylesOf(CounterFrame& frame)
{
    Styles s;
    frame.renderer()->setUpTextStyles(s.main, s.shadow);
    return s;
}

constexpr std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b)
{
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace

TEST(TextStyleSetup, SizesOutlineGlowAndSpacings)
{
    CounterFrame frame(1920, 1080);
    auto& p = *frame.params;
    p.putFloat(L"FontHeight", 20.0f);
    Styles s = stylesOf(frame);
    EXPECT_EQ(s.main.fontSize(), 37); // 20 x 1080 / 576 = 37.5
    EXPECT_EQ(s.shadow.fontSize(), 37);
    EXPECT_FLOAT_EQ(s.main.x(), 0.0f);
    EXPECT_FLOAT_EQ(s.shadow.y(), 0.0f);
    EXPECT_FLOAT_EQ(s.main.outlineWidth(), 0.0f); // "tOutlineON" off

    p.putFloat(L"FontHeight", 50.0f);
    p.putBool(L"tOutlineON", true);
    p.putFloat(L"BorderWidth", 4.0f);
    p.putFloat(L"BorderGlow", 4.0f);
    s = stylesOf(frame);
    EXPECT_FLOAT_EQ(s.main.outlineWidth(), 1.875f); // 93.75 x 4 / 200
    EXPECT_FLOAT_EQ(s.main.glowStep(), 93.0f * 4.0f / 1920.0f * 5.0f);
    EXPECT_FLOAT_EQ(s.shadow.outlineWidth(), 0.0f);

    // Spacings: (value + 100) / 150, so 0 gives 2/3; the dot spacing is extra width of a punctuation cell.
    p.putFloat(L"numCharSpacing", 50.0f);
    p.putFloat(L"charSpacing", -100.0f);
    p.putFloat(L"dotSpacing", 5.0f);
    p.putBool(L"Monospace", true);
    s = stylesOf(frame);
    for (const StyledText* t : {&s.main, &s.shadow}) {
        EXPECT_FLOAT_EQ(t->numberSpacing(), 1.0f);
        EXPECT_FLOAT_EQ(t->charSpacing(), 0.0f);
        EXPECT_FLOAT_EQ(t->spaceSpacing(), 2.0f / 3.0f);
        EXPECT_FLOAT_EQ(t->dotAdjustment(), -5.0f);
        EXPECT_TRUE(t->glyphMode());
    }
}

TEST(TextStyleSetup, FontFamilyAndStyleFromThePage)
{
    CounterFrame frame(320, 288);
    auto& p = *frame.params;
    p.putChoices(L"FontInitial", {L"?", L"A", L"B", L"C", L"D"});
    struct Case {
        int initial;
        int index;
        const wchar_t* family;
    };
    const Case cases[] = {
        {3, 1, L"Courier New"},     // "C": the prompt, then the one family beginning with C
        {1, 1, L"Arial"},           // "A"
        {3, 0, L"Times New Roman"}, // the prompt: the default family
        {3, 2, L"Times New Roman"}, // past the list
        {3, -1, L"Times New Roman"},
        {0, 1, L"Times New Roman"}, // "?": only the prompt
    };
    for (const Case& c : cases) {
        p.putInt(L"FontInitial", c.initial);
        p.putInt(L"FontName", c.index);
        const Styles s = stylesOf(frame);
        EXPECT_EQ(s.main.fontName(), c.family) << c.initial << " " << c.index;
        EXPECT_EQ(s.shadow.fontName(), c.family);
    }

    const int styles[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 8}};
    for (const auto& style : styles) {
        p.putInt(L"fontStyle", style[0]);
        const Styles s = stylesOf(frame);
        EXPECT_EQ(s.main.fontStyle(), style[1]);
        EXPECT_EQ(s.shadow.fontStyle(), style[1]);
    }
}

TEST(TextStyleSetup, ColoursWithFadedAndClampedAlphas)
{
    struct Case {
        const char* what;
        float fade;
        bool faceOn;
        float sheenOpacity; // "faceGradOpac"; negative: not held (255 percent)
        float shadowAlpha;  // "TextShadowAlpha"; negative: not held (255 percent)
        std::uint32_t face, sheen, outline, outlineSheen, shadow;
    };
    // Face red, sheen black, outline green with alpha 200, outline sheen blue at 40 percent, shadow grey.
    const Case cases[] = {
        {"full", 100, true, 50, 50, argb(255, 255, 0, 0), argb(191, 127, 0, 0), argb(200, 0, 255, 0),
         argb(102, 0, 0, 255), argb(127, 128, 128, 128)},
        {"half faded", 50, true, 50, 50, argb(127, 255, 0, 0), argb(95, 127, 0, 0), argb(100, 0, 255, 0),
         argb(51, 0, 0, 255), argb(63, 128, 128, 128)},
        // 255 percent: the sheen overshoots below 0 and above 255 and stays within a byte.
        {"defaults of 255 percent", 100, true, -1, -1, argb(255, 255, 0, 0), argb(255, 0, 0, 0), argb(200, 0, 255, 0),
         argb(102, 0, 0, 255), argb(255, 128, 128, 128)},
        {"faded out", 0, true, 50, 50, argb(0, 255, 0, 0), argb(0, 127, 0, 0), argb(0, 0, 255, 0), argb(0, 0, 0, 255),
         argb(0, 128, 128, 128)},
        // Without a face the sheen band keeps half opacity.
        {"no face", 100, false, 50, 50, argb(0, 255, 0, 0), argb(127, 127, 0, 0), argb(200, 0, 255, 0),
         argb(102, 0, 0, 255), argb(127, 128, 128, 128)},
    };
    for (const Case& c : cases) {
        CounterFrame frame(320, 288);
        auto& p = *frame.params;
        p.putFloat(L"fade", c.fade);
        p.putBool(L"tFaceON", c.faceOn);
        p.putColour(L"TextColor", torvane::cColour(1, 0, 0));
        p.putFloat(L"TextAlpha", 255.0f);
        p.putColour(L"faceGradColor", torvane::cColour(0, 0, 0));
        if (c.sheenOpacity >= 0)
            p.putFloat(L"faceGradOpac", c.sheenOpacity);
        p.putColour(L"BorderColor", torvane::cColour(0, 1, 0));
        p.putFloat(L"BorderAlpha", 200.0f);
        p.putColour(L"borderSheenColor", torvane::cColour(0, 0, 1));
        p.putFloat(L"borderGradOpac", 40.0f);
        p.putColour(L"ShadowColor", torvane::cColour(0.503f, 0.503f, 0.503f));
        if (c.shadowAlpha >= 0)
            p.putFloat(L"TextShadowAlpha", c.shadowAlpha);
        p.putColour(L"GlowColor", torvane::cColour(1, 1, 1));
        p.putFloat(L"GlowAlpha", 255.0f);
        const Styles s = stylesOf(frame);
        EXPECT_EQ(s.main.faceColour(), c.face) << c.what;
        EXPECT_EQ(s.main.faceSheenColour(), c.sheen) << c.what;
        EXPECT_EQ(s.main.outlineColour(), c.outline) << c.what;
        EXPECT_EQ(s.main.outlineSheenColour(), c.outlineSheen) << c.what;
        EXPECT_EQ(s.shadow.faceColour(), c.shadow) << c.what;
        // The glow keeps its alpha whatever the fade.
        EXPECT_EQ(s.main.glowColours()[0], argb(127, 255, 255, 255)) << c.what;
    }
}

TEST(TextStyleSetup, SheensOnTheMainTextOnly)
{
    CounterFrame frame(320, 288);
    auto& p = *frame.params;
    p.putBool(L"faceGradON", true);
    p.putFloat(L"faceGradReps", 5.0f);
    p.putBool(L"borderGradON", true);
    p.putFloat(L"borderGradReps", 0.0f); // counts as one
    const Styles s = stylesOf(frame);
    EXPECT_TRUE(s.main.faceSheenOn());
    EXPECT_TRUE(s.main.outlineSheenOn());
    EXPECT_FLOAT_EQ(s.main.faceSheenRepetitions(), 5.0f);
    EXPECT_FLOAT_EQ(s.main.outlineSheenRepetitions(), 1.0f);
    EXPECT_FALSE(s.shadow.faceSheenOn());
    EXPECT_FALSE(s.shadow.outlineSheenOn());
}
