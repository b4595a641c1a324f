// Whole counter frames: the text and its shadow where the pads and the eye put them, the text aspect, the tilde
// check, the fade, the layered drawing's filters, and the size limit of its layers.
//
// Frame 320 x 288, "FontHeight" 40: 20-pixel text " 0 "; with the pads at 0 its layout point is (160, 124), and
// the shadow's 46 percent of the text height left and 4 percent down of it: (150.8, 124.8).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CounterFrame.h"
#include "FakeService.h"
#include "LogLines.h"
#include "TextLayers.h"
#include "lx2d/Brush.h"
#include "module/LXModule.h"

using lxtest::changedBox;
using lxtest::CounterFrame;
using lxtest::DrawTarget;
using lxtest::samePixels;

namespace {

constexpr int kWidth = 320, kHeight = 288;
constexpr std::uint32_t kBackground = 0xFF203040u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;

class CounterDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        static const allplugins::LXPluginIdentity identity = {
            .developerName = L"Lumivex",
            .effectName = L"Counter",
            .uiGuid = "{BDE2FBD3-6568-4B8D-8F54-3CEBC585BCEE}",
            .renderGuid = "{65A1215A-4C25-4CD3-8D12-6E890348DC9F}",
            .declarationPath = "projects/lx/lxcounter/ccounter",
            .uiDeclarationLine = 48,
            .renderDeclarationLine = 95,
            .infoForm = allplugins::LXInfoForm::HostVersion,
        };
        allplugins::LXModule::instance().setIdentity(identity);
    }

    // White text and a green shadow, both opaque.
    static CounterFrame textAndShadow()
    {
        CounterFrame frame(kWidth, kHeight, kBackground);
        auto& p = *frame.params;
        p.putColour(L"TextColor", torvane::cColour(1, 1, 1));
        p.putFloat(L"TextAlpha", 255.0f);
        p.putBool(L"tShadowON", true);
        p.putColour(L"ShadowColor", torvane::cColour(0, 1, 0));
        p.putFloat(L"TextShadowAlpha", 255.0f); // the page's default: 255 "percent", kept at full opacity
        return frame;
    }

    lxtest::ScopedFakeService m_Service;
};

// The text drawn with the 2-D layer where the counter should put it.
std::unique_ptr<DrawTarget> modelText(const std::wstring& text, lx2d::PointF shadow, lx2d::PointF face)
{
    auto target = std::make_unique<DrawTarget>(kWidth, kHeight, kBackground);
    const lx2d::FontFamily family(lxtest::kTextFamily);
    const lx2d::Font font(&family, 20.0f, 0, lx2d::UnitPixel);
    const lx2d::SolidBrush green{lx2d::Color(kGreen)}, white{lx2d::Color(0xFFFFFFFFu)};
    target->graphics.DrawString(text.c_str(), -1, &font, shadow, &green);
    target->graphics.DrawString(text.c_str(), -1, &font, face, &white);
    return target;
}

} // namespace

TEST_F(CounterDrawing, TextAndShadowWhereThePadsAndTheEyePutThem)
{
    struct Case {
        const char* what;
        float textX, textY, shadowX, shadowY; // pads
        const wchar_t* eye;
        lx2d::PointF shadow, face;
    };
    const Case cases[] = {
        {"pads at 0", 0, 0, 0, 0, L"mono", {150.8f, 124.8f}, {160.0f, 124.0f}},
        // Shadow pad (10, 10) from the text pad: (10 - 46, 10 + 4) percent of 20 pixels.
        {"pads moved", 30, -20, 40, -10, L"mono", {190.0f - 7.2f, 104.0f + 2.8f}, {190.0f, 104.0f}},
        // Right eye: everything 2 x 3 to the right, the text a further "spread" (-4), the shadow half of it.
        {"right eye", 0, 0, 0, 0, L"right", {150.8f + 6.0f - 2.0f, 124.8f}, {160.0f + 6.0f - 4.0f, 124.0f}},
        {"left eye", 0, 0, 0, 0, L"left", {150.8f, 124.8f}, {160.0f, 124.0f}},
    };
    for (const Case& c : cases) {
        CounterFrame frame = textAndShadow();
        auto& p = *frame.params;
        p.putFloat(L"TextPosition.x", c.textX);
        p.putFloat(L"TextPosition.y", c.textY);
        p.putFloat(L"TextShadow.x", c.shadowX);
        p.putFloat(L"TextShadow.y", c.shadowY);
        p.putProperty(L"processEyeState", c.eye);
        p.putFloat(L"disparity", 3.0f);
        p.putFloat(L"spread", -4.0f);
        EXPECT_TRUE(samePixels(*frame.render(), *modelText(L" 0 ", c.shadow, c.face), kWidth, kHeight)) << c.what;
    }
}

TEST_F(CounterDrawing, TextAspect)
{
    CounterFrame frame = textAndShadow();
    frame.params->putBool(L"tShadowON", false);
    frame.params->putString(L"Text", L"~ profit");
    const auto square = frame.render();
    // 0 or less, or not a number, counts as 1.
    for (float aspect : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
        frame.params->putFloat(L"Aspect", aspect);
        EXPECT_TRUE(samePixels(*frame.render(), *square, kWidth, kHeight)) << aspect;
    }
    // Half: the drawing is squeezed to half its width about the unmoved layout point.
    frame.params->putFloat(L"Aspect", 0.5f);
    const lxtest::PixelBox full = changedBox(*square, kWidth, kHeight, kBackground);
    const lxtest::PixelBox half = changedBox(*frame.render(), kWidth, kHeight, kBackground);
    EXPECT_NEAR(half.left - 160, (full.left - 160) * 0.5, 1.0);
    EXPECT_NEAR(half.width(), full.width() * 0.5, 2.0);
    EXPECT_EQ(half.top, full.top);
    EXPECT_EQ(half.bottom, full.bottom);
}

TEST_F(CounterDrawing, TextWithoutTildeDrawsNothingAndSaysWhy)
{
    // The last one is not held at all: the fallback text has no tilde either.
    for (const wchar_t* text : {L"profit", L"%n%ls%s %d", L""}) {
        m_Service->clear();
        CounterFrame frame = textAndShadow();
        frame.params->putBool(L"tBoxON", true);
        if (*text)
            frame.params->putString(L"Text", text);
        else
            frame.params->resetParameter(L"Text");
        const auto img = frame.render();
        EXPECT_TRUE(samePixels(*img, *frame.untouched(), kWidth, kHeight));
        const std::vector<std::wstring> warnings = lxtest::untagged(m_Service->warnings());
        const std::vector<std::wstring> errors = lxtest::untagged(m_Service->errors());
        EXPECT_EQ(warnings, std::vector<std::wstring>{
                                L"error: there MUST be a tilde (~) in your text to mark where the number goes"});
        EXPECT_EQ(errors, std::vector<std::wstring>{L"error: no ~ in source string 2D"});
    }
}

TEST_F(CounterDrawing, FadeZeroLeavesThePicture)
{
    for (bool direct : {true, false}) {
        CounterFrame frame = textAndShadow();
        auto& p = *frame.params;
        for (const wchar_t* key : {L"tBoxON", L"tBoxBorderON", L"tBoxShadowON", L"tOutlineON", L"convOn4"})
            p.putBool(key, true);
        p.putFloat(L"BorderWidth", 8.0f);
        p.putFloat(L"boxLineW", 4.0f);
        p.putInt(L"filterType", 1);
        p.putBool(L"quality", direct);
        const auto shown = frame.render();
        EXPECT_FALSE(samePixels(*shown, *frame.untouched(), kWidth, kHeight)) << direct;
        p.putFloat(L"fade", 0.0f);
        EXPECT_TRUE(samePixels(*frame.render(), *frame.untouched(), kWidth, kHeight)) << direct;
    }
}

TEST_F(CounterDrawing, OutlineShowsWithTheFaceOff)
{
    CounterFrame frame = textAndShadow();
    auto& p = *frame.params;
    p.putBool(L"tShadowON", false);
    p.putBool(L"tFaceON", false);
    EXPECT_TRUE(samePixels(*frame.render(), *frame.untouched(), kWidth, kHeight));
    p.putBool(L"tOutlineON", true);
    p.putFloat(L"BorderWidth", 20.0f);
    p.putColour(L"BorderColor", torvane::cColour(1, 0, 0));
    p.putFloat(L"BorderAlpha", 255.0f);
    for (bool direct : {true, false}) {
        p.putBool(L"quality", direct);
        const auto img = frame.render();
        EXPECT_FALSE(changedBox(*img, kWidth, kHeight, kBackground).empty()) << direct;
        // Red over the background only darkens its green: no white face anywhere.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_LE(img->pixel(x, y) & 0x0000FF00u, kBackground & 0x0000FF00u) << x << "," << y;
    }
}

TEST_F(CounterDrawing, LayeredDrawingPlacesTheTextAsTheDirectOneDoes)
{
    CounterFrame frame = textAndShadow();
    frame.params->putBool(L"tShadowON", false);
    frame.params->putString(L"Text", L"~ profit");
    const lxtest::PixelBox direct = changedBox(*frame.render(), kWidth, kHeight, kBackground);
    frame.params->putBool(L"quality", false);
    frame.params->putBool(L"convOn1", true);
    const lxtest::PixelBox layered = changedBox(*frame.render(), kWidth, kHeight, kBackground);
    EXPECT_NEAR(layered.left, direct.left, 2);
    EXPECT_NEAR(layered.right, direct.right, 2);
    EXPECT_NEAR(layered.top, direct.top, 2);
    EXPECT_NEAR(layered.bottom, direct.bottom, 2);
}

TEST_F(CounterDrawing, FaceFiltersOfTheLayeredDrawing)
{
    CounterFrame frame = textAndShadow();
    auto& p = *frame.params;
    p.putBool(L"quality", false);
    p.putString(L"Text", L"~ profit");
    p.putBool(L"convOn1", true);
    const auto unfiltered = frame.render(); // one pass: the filter is never applied
    p.putBool(L"convOn4", true);
    for (int type : {3, -1, 99}) {
        p.putInt(L"filterType", type); // not a filter of the page: nothing
        EXPECT_TRUE(samePixels(*frame.render(), *unfiltered, kWidth, kHeight)) << type;
    }
    for (int type : {0, 1, 2}) {
        p.putInt(L"filterType", type);
        EXPECT_FALSE(samePixels(*frame.render(), *unfiltered, kWidth, kHeight)) << type;
    }
}

TEST_F(CounterDrawing, HugeTextIsLayeredAtALowerResolutionWithOneWarning)
{
    // 999 lines of 576 on 216: 374-pixel text whose face layer at its scale of 3.47 would hold well over
    // 16 million pixels.
    CounterFrame frame(384, 216, kBackground);
    auto& p = *frame.params;
    p.putString(L"Text", L"~ profit this year");
    p.putFloat(L"Counter", 9575000.0f);
    p.putBool(L"thousands", true);
    p.putFloat(L"FontHeight", 999.0f);
    p.putFloat(L"TextPosition.x", -150.0f);
    p.putFloat(L"TextPosition.y", 300.0f);
    p.putBool(L"tShadowON", true);
    p.putBool(L"convOn1", true);
    for (bool direct : {true, false}) {
        m_Service->clear();
        p.putBool(L"quality", direct);
        const auto img = frame.render();
        EXPECT_FALSE(changedBox(*img, 384, 216, kBackground).empty()) << direct;
        const std::vector<std::wstring> warnings = lxtest::untagged(m_Service->warnings());
        if (direct) {
            EXPECT_TRUE(warnings.empty());
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].rfind(L"text of height 375 pixels is too large", 0), 0u) << warnings[0];
        }
    }
}

TEST(TextLayers, ScalesAndSoftnessChoices)
{
    using namespace allplugins;
    EXPECT_NEAR(textLayerScale(37.5f, 1080.0f), 1.925f, 1e-6);   // 2 - 37.5 / 500
    EXPECT_NEAR(textLayerScale(1000.0f, 1080.0f), 1.852f, 1e-3); // 1000 / 540
    const float text[] = {0.99f, 0.4f, 0.25f, 0.18f, 0.1f};
    const float box[] = {0.9f, 0.4f, 0.2f, 0.1f, 0.05f};
    for (int type = 0; type < 5; ++type) {
        EXPECT_FLOAT_EQ(textShadowSoftness(type), text[type]);
        EXPECT_FLOAT_EQ(boxShadowSoftness(type), box[type]);
    }
    for (int type : {-1, 5, 1000}) {
        EXPECT_FLOAT_EQ(textShadowSoftness(type), 1.0f);
        EXPECT_FLOAT_EQ(boxShadowSoftness(type), 1.0f);
    }
    bool lowered = false;
    EXPECT_FLOAT_EQ(fittedLayerScale(1000, 100, 2.0f, lowered), 2.0f);
    EXPECT_FALSE(lowered);
    EXPECT_LT(fittedLayerScale(100000, 10000, 2.0f, lowered), 2.0f);
    EXPECT_TRUE(lowered);
    EXPECT_FLOAT_EQ(fittedLayerScale(1000, 100, 2.0f, lowered), 2.0f);
    EXPECT_TRUE(lowered); // stays set
}
