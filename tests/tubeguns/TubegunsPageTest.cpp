// The tube-gun page on the recording builder: every call in order with its arguments, the
// pads' rows, the host options and texts, and nothing without a monitor.
#include <string>
#include <vector>

#include "TubegunsPageFixture.h"

using namespace tubegunstest;
using torvane::cColour;

namespace {
struct ExpectedCall {
    const char* kind;
    const wchar_t* control;
    const wchar_t* key;
    float x, y, w, h;
};

// The page, call by call, up to the framework's decorations.
const ExpectedCall kPage[] = {
    {"box", L"MeasureMe", L"", 0, 0, 40, 40},
    {"box", L"masterBG", L"", 0, 0, 9, 6},
    {"toggle", L"master", L"Tubeguns", 1, 1.5f, 7, 1},
    {"toggle", L"Page2B", L"advanced", 1, 2.5f, 7, 1},
    {"toggle", L"Page3B", L"+", 1, 4.5f, 7, 1},
    {"box", L"Page1W", L"", 9, 0.5f, 31, 5},
    {"box", L"Page2W", L"", 9, 0.5f, 31, 5},
    {"box", L"Page3W", L"", 9, 0.5f, 31, 5},
    {"slider", L"Page2W_aRotateR", L"RotateR", 7, 1, 6, 1},
    {"slider", L"Page2W_aRotateG", L"RotateG", 7, 2, 6, 1},
    {"slider", L"Page2W_aRotateB", L"RotateB", 7, 3, 6, 1},
    {"slider", L"Page2W_azoomR", L"zoomR", 20, 1, 6, 1},
    {"button", L"Page2W_aR+", L"R+", 26, 1, 1, 1},
    {"button", L"Page2W_aR-", L"R-", 19, 1, 1, 1},
    {"slider", L"Page2W_azoomB", L"zoomB", 20, 3, 6, 1},
    {"button", L"Page2W_aB+", L"B+", 26, 3, 1, 1},
    {"button", L"Page2W_aB-", L"B-", 19, 3, 1, 1},
    {"label", L"Page3W_spare1", L"spare1", 0, 1, 29.5f, 1},
    {"label", L"Page3W_spare2", L"spare2", 0, 2, 29.5f, 1},
    {"label", L"Page3W_version", L"version", 0, 3, 29.5f, 1},
    {"button", L"Page1W_ResetR", L"resetAll", 0, 1.8f, 5, 1.2f},
    {"button", L"Page1W_aRReset", L"RReset", 5, 1, 1, 1},
    {"button", L"Page1W_aGReset", L"GReset", 5, 2, 1, 1},
    {"button", L"Page1W_aBReset", L"BReset", 5, 3, 1, 1},
    {"button", L"Page2W_ResetR", L"resetAllRot", 0, 1.8f, 5, 1.2f},
    {"button", L"Page2W_aRReset", L"RResetRot", 5, 1, 1, 1},
    {"button", L"Page2W_aGReset", L"GResetRot", 5, 2, 1, 1},
    {"button", L"Page2W_aBReset", L"BResetRot", 5, 3, 1, 1},
    // Pads red, blue, green: toggle 3 columns wide at the pad's column, then X and Y
    // sliders 4 columns wide each.
    {"toggle", L"Page1W_red.toggle", L"red.toggle", 7, 1, 3, 1},
    {"slider", L"Page1W_red.x", L"red.x", 10, 1, 4, 1},
    {"slider", L"Page1W_red.y", L"red.y", 14, 1, 4, 1},
    {"toggle", L"Page1W_blue.toggle", L"blue.toggle", 7, 3, 3, 1},
    {"slider", L"Page1W_blue.x", L"blue.x", 10, 3, 4, 1},
    {"slider", L"Page1W_blue.y", L"blue.y", 14, 3, 4, 1},
    {"toggle", L"Page1W_green.toggle", L"green.toggle", 7, 2, 3, 1},
    {"slider", L"Page1W_green.x", L"green.x", 10, 2, 4, 1},
    {"slider", L"Page1W_green.y", L"green.y", 14, 2, 4, 1},
    {"label", L"Page1W_help1", L"help1", 0.2f, 2, 4.6f, 0.8f},
    {"label", L"Page2W_help1", L"helpP2", 0.2f, 2, 4.6f, 0.8f},
    {"box", L"Page1W_aa", L"", 18, 1.1f, 1, 0.8f},
    {"box", L"Page1W_bb", L"", 18, 2.1f, 1, 0.8f},
    {"box", L"Page1W_cc", L"", 18, 3.1f, 1, 0.8f},
    {"box", L"Page1W_aaa", L"", 6, 1.1f, 1, 0.8f},
    {"box", L"Page1W_bbb", L"", 6, 2.1f, 1, 0.8f},
    {"box", L"Page1W_ccc", L"", 6, 3.1f, 1, 0.8f},
    {"box", L"Page2W_aa", L"", 18, 1.1f, 1, 0.8f},
    {"box", L"Page2W_cc", L"", 18, 3.1f, 1, 0.8f},
    {"box", L"Page2W_aaa", L"", 6, 1.1f, 1, 0.8f},
    {"box", L"Page2W_bbb", L"", 6, 2.1f, 1, 0.8f},
    {"box", L"Page2W_ccc", L"", 6, 3.1f, 1, 0.8f},
};
constexpr size_t kPageCalls = sizeof kPage / sizeof kPage[0];

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void expectColour(const cColour& actual, const cColour& expected, const std::wstring& what)
{
    EXPECT_EQ(actual, expected) << narrow(what) << ": " << actual.red() << "," << actual.green() << ","
                                << actual.blue();
}
} // namespace

TEST_F(TubegunsPage, BuildsEveryControlInOrderThenTheFrameDecorations)
{
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    ASSERT_GE(calls.size(), kPageCalls);
    for (size_t i = 0; i < kPageCalls; ++i) {
        const ExpectedCall& e = kPage[i];
        const BuilderCall& c = calls[i];
        SCOPED_TRACE("call " + std::to_string(i) + " " + narrow(e.control));
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.control, e.control);
        EXPECT_EQ(c.key, e.key);
        EXPECT_FLOAT_EQ(c.rect.x, e.x);
        EXPECT_FLOAT_EQ(c.rect.y, e.y);
        EXPECT_FLOAT_EQ(c.rect.w, e.w);
        EXPECT_FLOAT_EQ(c.rect.h, e.h);
    }
    // The page ends with the blue frame pieces around it.
    std::vector<std::wstring> rest;
    for (size_t i = kPageCalls; i < calls.size(); ++i)
        rest.push_back(calls[i].control);
    EXPECT_EQ(rest, (std::vector<std::wstring>{L"Border1", L"Border2", L"Border3", L"Border4", L"Border5"}));
}

TEST_F(TubegunsPage, TabsShowTheirPagesFromOneGroup)
{
    attachAll();
    struct Tab {
        const wchar_t* control;
        bool initial;
        const wchar_t* group;
        const wchar_t* page;
        const wchar_t* caption;
        int flag;
    };
    for (const Tab& t : {Tab{L"master", true, L"settings", L"Page1W", L"position", 1},
                         Tab{L"Page2B", false, L"master", L"Page2W", L"rotate & scale", 0},
                         Tab{L"Page3B", false, L"master", L"Page3W", L"info", 0}}) {
        const BuilderCall* c = builder().find(t.control);
        ASSERT_NE(c, nullptr) << narrow(t.control);
        EXPECT_EQ(c->initial, t.initial) << narrow(t.control);
        EXPECT_EQ(c->group, t.group) << narrow(t.control);
        EXPECT_EQ(c->page, t.page) << narrow(t.control);
        EXPECT_EQ(c->caption, t.caption) << narrow(t.control);
        EXPECT_EQ(c->flag, t.flag) << narrow(t.control);
    }
}

TEST_F(TubegunsPage, SlidersCarryTheirDefaultsRangesAndSteps)
{
    attachAll();
    struct Slider {
        const wchar_t* control;
        const wchar_t* tag;
        const wchar_t* caption;
        float defaultValue, minimum, maximum;
        int digits, decimals;
        float step;
    };
    const Slider sliders[] = {
        {L"Page2W_aRotateR", L"", L"RotateR", 0, -1, 1, 1, 4, 0.0001f},
        {L"Page2W_aRotateG", L"", L"RotateG", 0, -1, 1, 1, 4, 0.0001f},
        {L"Page2W_aRotateB", L"", L"RotateB", 0, -1, 1, 1, 4, 0.0001f},
        {L"Page2W_azoomR", L"", L"scale R", 1, 0.99f, 1.01f, 1, 5, 0.000001f},
        {L"Page2W_azoomB", L"", L"scale B", 1, 0.99f, 1.01f, 1, 5, 0.000001f},
        // The pads' sliders: page defaults, which differ from the rest positions for red.y
        // and blue.y, four digits and no decimals.
        {L"Page1W_red.x", L"RedXY", L"X", -25, -8000, 8000, 4, 0, 0.1f},
        {L"Page1W_red.y", L"RedXY", L"Y", 3, -8000, 8000, 4, 0, 0.1f},
        {L"Page1W_blue.x", L"BlueXY", L"X", 25, -8000, 8000, 4, 0, 0.1f},
        {L"Page1W_blue.y", L"BlueXY", L"Y", 2, -8000, 8000, 4, 0, 0.1f},
        {L"Page1W_green.x", L"GreenXY", L"X", 0, -8000, 8000, 4, 0, 0.1f},
        {L"Page1W_green.y", L"GreenXY", L"Y", -30, -8000, 8000, 4, 0, 0.1f},
    };
    for (const Slider& s : sliders) {
        const BuilderCall* c = builder().find(s.control);
        ASSERT_NE(c, nullptr) << narrow(s.control);
        SCOPED_TRACE(narrow(s.control));
        EXPECT_EQ(c->animationTag, s.tag);
        EXPECT_EQ(c->caption, s.caption);
        EXPECT_EQ(c->unit, L"");
        EXPECT_FLOAT_EQ(c->defaultValue, s.defaultValue);
        EXPECT_FLOAT_EQ(c->minimum, s.minimum);
        EXPECT_FLOAT_EQ(c->maximum, s.maximum);
        EXPECT_EQ(c->digits, s.digits);
        EXPECT_EQ(c->decimals, s.decimals);
        EXPECT_FLOAT_EQ(c->smallStep, s.step);
        EXPECT_FLOAT_EQ(c->largeStep, s.step);
    }
    // The pads' toggles: captioned with the pad's name, off.
    for (const wchar_t* pad : {L"red", L"blue", L"green"}) {
        const BuilderCall* c = builder().find(std::wstring(L"Page1W_") + pad + L".toggle");
        ASSERT_NE(c, nullptr) << narrow(pad);
        EXPECT_EQ(c->caption, pad);
        EXPECT_FALSE(c->initial);
    }
}

TEST_F(TubegunsPage, ButtonsLabelsBoxColoursAndTexts)
{
    attachAll();
    for (const wchar_t* wide : {L"Page1W_ResetR", L"Page2W_ResetR"})
        EXPECT_EQ(builder().find(wide)->caption, L" ");
    for (const wchar_t* dot : {L"Page1W_aRReset", L"Page1W_aGReset", L"Page1W_aBReset", L"Page2W_aRReset",
                               L"Page2W_aGReset", L"Page2W_aBReset"})
        EXPECT_EQ(builder().find(dot)->caption, L".") << narrow(dot);
    EXPECT_EQ(builder().find(L"Page2W_aR+")->caption, L"+");
    EXPECT_EQ(builder().find(L"Page2W_aR-")->caption, L"-");
    EXPECT_EQ(builder().find(L"Page2W_aB+")->caption, L"+");
    EXPECT_EQ(builder().find(L"Page2W_aB-")->caption, L"-");

    EXPECT_EQ(builder().find(L"Page1W_help1")->caption, L"Control+Click to reset all");
    EXPECT_EQ(builder().find(L"Page2W_help1")->caption, L"Control+Click to reset all");
    for (const wchar_t* info : {L"Page3W_spare1", L"Page3W_spare2", L"Page3W_version"})
        EXPECT_EQ(builder().find(info)->caption, L"") << narrow(info);

    struct Box {
        const wchar_t* name;
        cColour colour;
    };
    for (const Box& b : {Box{L"MeasureMe", cColour::kDarkGrey}, Box{L"masterBG", cColour::kBlack},
                         Box{L"Page1W", cColour::kBlack}, Box{L"Page2W", cColour::kBlack},
                         Box{L"Page3W", cColour::kBlack}, Box{L"Page1W_aa", cColour::kRed},
                         Box{L"Page1W_bb", cColour::kGreen}, Box{L"Page1W_cc", cColour::kBlue},
                         Box{L"Page1W_aaa", cColour::kRed}, Box{L"Page1W_bbb", cColour::kGreen},
                         Box{L"Page1W_ccc", cColour::kBlue}, Box{L"Page2W_aa", cColour::kRed},
                         Box{L"Page2W_cc", cColour::kBlue}, Box{L"Page2W_aaa", cColour::kRed},
                         Box{L"Page2W_bbb", cColour::kGreen}, Box{L"Page2W_ccc", cColour::kBlue}})
        expectColour(builder().find(b.name)->colour, b.colour, b.name);
    // Green has no scale, so the second tab has no green box beside the scales.
    EXPECT_EQ(builder().find(L"Page2W_bb"), nullptr);

    EXPECT_TRUE(params->getBool(L"ForceSingleRenderProcess", false));
    EXPECT_TRUE(params->getBool(L"ResultHasKey", false));
    EXPECT_EQ(params->getString(L"spare1", L""), L"openGL GPU plugin. System requirements apply.");
}

TEST_F(TubegunsPage, TheLogoIsDrawnIntoTheInfoPage)
{
    attachAll();
    // The picture fills 3 by 1 units of the 20-pixel grid in the top-left corner of
    // "Page3W", on the black the control lays over the box.
    cPtr<RecordingWidget> infoPage = builder().widget(L"Page3W");
    ASSERT_TRUE(infoPage);
    const uint32_t black = 0xFF000000u;
    bool drawn = false;
    for (int y = 0; y < 20 && !drawn; ++y)
        for (int x = 0; x < 60 && !drawn; ++x)
            drawn = infoPage->pixel(x, y) != black;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(infoPage->pixel(100, 50), black);
    EXPECT_EQ(infoPage->pixel(30, 40), black);
    // The other pages hold no picture.
    EXPECT_EQ(builder().widget(L"Page1W")->pixel(10, 10), 0u);
}

TEST_F(TubegunsPage, WithoutAMonitorNothingIsBuilt)
{
    ui->attachInput(context);
    ui->onSetSettings(params);
    EXPECT_TRUE(builder().calls.empty());
    EXPECT_TRUE(params->writes().empty());
}
