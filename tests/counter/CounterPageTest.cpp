// The counter's page through lxhost: what a fresh effect holds, its radio groups, the change log line, the font
// menu by initial, the looks applied and (Shift held) stored, and the shadows following the text pad.
#include <string>
#include <vector>

#include "CounterKeys.h"
#include "CounterPage.h"
#include "NarrowText.h"

using namespace countertest;
using namespace allplugins;
using lxtest::narrow;
using nlohmann::json;

namespace {
json rgb(float r, float g, float b) { return json::array({r, g, b, 1.0f}); }

// The radio groups of the page, each by its members' keys.
const std::vector<std::vector<std::string>> kRadioGroups = {
    {"decimalPoint", "thousands", "noFormat"},
    {"best", "quality"},
    {"convOn1", "convOn2", "convOn3", "convOn4"},
    {"gradStyle1", "gradStyle2", "gradStyle3"},
    {"master", "face", "outline", "shadow", "box", "BoxLine", "boxShad", "C+"},
};

int membersOn(const CounterPage& page, const std::vector<std::string>& group)
{
    int on = 0;
    for (const std::string& key : group)
        on += page.value(key) == true ? 1 : 0;
    return on;
}
} // namespace

TEST(CounterPage, AFreshEffectHoldsThePageDefaults)
{
    const CounterPage page = buildCounterPage();
    ASSERT_EQ(page.status, 0) << page.log;
    EXPECT_EQ(page.value(narrow(counter::kText)), "$~ profit");
    EXPECT_EQ(page.value(narrow(counter::kCounter)), 9575000.0f);
    EXPECT_EQ(page.value(narrow(counter::kDecimalPoint)), true);
    EXPECT_EQ(page.value(narrow(counter::kFade)), 100.0f);
    EXPECT_EQ(page.value("best"), true);     // "good"
    EXPECT_EQ(page.value("quality"), false); // "fast"
    EXPECT_EQ(page.value("convOn1"), true);
    EXPECT_EQ(page.value("filterType"), 0); // "FXblur"
    EXPECT_EQ(page.value(narrow(counter::kPadNumbers)), 6.0f);
    EXPECT_EQ(page.value(narrow(counter::kFontInitial)), 0);
    EXPECT_EQ(page.value("master"), true); // the home tab
    // The text layers and the box.
    EXPECT_EQ(page.value("TextColor"), rgb(0.7f, 0.7f, 0.7f));
    EXPECT_EQ(page.value("TextAlpha"), 255.0f);
    EXPECT_EQ(page.value("ShadowColor"), rgb(0, 0, 0));
    EXPECT_EQ(page.value("BorderColor"), rgb(0, 0, 0));
    EXPECT_EQ(page.value("GlowColor"), rgb(0.3f, 0.3f, 1));
    EXPECT_EQ(page.value("BorderWidth"), 8.0f);
    EXPECT_EQ(page.value("BorderGlow"), 0.0f);
    EXPECT_EQ(page.value("shadType"), 0);
    EXPECT_EQ(page.value("BoxColor1"), rgb(0, 0, 0.5f));
    EXPECT_EQ(page.value("BoxColor2"), rgb(0.1f, 1, 1));
    EXPECT_EQ(page.value("BoxColor3"), rgb(0.55f, 0.35f, 0.25f));
    EXPECT_EQ(page.value("gradAngle"), 60.0f);
    EXPECT_EQ(page.value("radius"), 20.0f);
    EXPECT_EQ(page.value("boxLineW"), 2.0f);
    for (const char* off : {"gradON", "boxGradON", "BoxBorderGradON", "tBoxLineScale"})
        EXPECT_EQ(page.value(off), false) << off;
    EXPECT_EQ(page.value("disparity"), -5.0f);
    EXPECT_EQ(page.value("spread"), -5.0f);
    // The pads, from the picture centre.
    EXPECT_EQ(page.value("TextPosition.x"), -300.0f);
    EXPECT_EQ(page.value("TextPosition.y"), 100.0f);
    EXPECT_EQ(page.value("TextShadow.x"), -250.0f);
    EXPECT_EQ(page.value("TextShadow.y"), 105.0f);
    EXPECT_EQ(page.value("BoxShadow.x"), -200.0f);
    EXPECT_EQ(page.value("BoxShadow.y"), 115.0f);
    EXPECT_EQ(page.page["options"]["extraWideUI"], true);
    // The store marker sits on the home page; the logo is shown.
    EXPECT_FALSE(page.control("Page1W_Cupdate").is_null());
    EXPECT_FALSE(page.control("logo").is_null());
}

TEST(CounterPage, EachRadioGroupHasExactlyOneMemberOnWhicheverIsChosen)
{
    const CounterPage fresh = buildCounterPage();
    ASSERT_EQ(fresh.status, 0) << fresh.log;
    for (const auto& group : kRadioGroups)
        EXPECT_EQ(membersOn(fresh, group), 1) << group.front();
    // Choosing the last member of every group at once.
    std::vector<std::string> last;
    for (const auto& group : kRadioGroups) {
        last.push_back("--set");
        last.push_back(group.back() + "=true");
    }
    const CounterPage chosen = buildCounterPage(last);
    ASSERT_EQ(chosen.status, 0) << chosen.log;
    for (const auto& group : kRadioGroups) {
        EXPECT_EQ(membersOn(chosen, group), 1) << group.front();
        EXPECT_EQ(chosen.value(group.back()), true) << group.back();
    }
}

TEST(CounterPage, EveryChangeIsLoggedWithItsValueAsThePageShowsIt)
{
    const CounterPage page = buildCounterPage(
        {"--set", "Text=%s and ~", "--set", "fontStyle=Italic", "--set", "thousands=true", "--verbose"});
    ASSERT_EQ(page.status, 0) << page.log;
    // A user's text is the value, never the format of the line.
    EXPECT_NE(page.log.find("info: [LX - Counter] onParamChange Text %s and ~\n"), std::string::npos) << page.log;
    // A menu's value is its item's text.
    EXPECT_NE(page.log.find("info: [LX - Counter] onParamChange fontStyle Italic\n"), std::string::npos) << page.log;
    EXPECT_NE(page.log.find("info: [LX - Counter] onParamChange thousands true\n"), std::string::npos) << page.log;
}

TEST(CounterPage, TheInitialLetterFillsTheFontMenuAndTheQuestionMarkEmptiesTheChoice)
{
    const CounterPage a = buildCounterPage({"--set", "FontInitial=A", "--set", "FontName=1"});
    ASSERT_EQ(a.status, 0) << a.log;
    // The project's fonts hold one family beginning with "A" (the sans-serif answering to "Arial").
    const json menu = a.control("FontNameC");
    ASSERT_FALSE(menu.is_null());
    EXPECT_EQ(menu["items"], json::array({"select font...", "Arial"}));
    EXPECT_EQ(menu["rect"], json::array({20, 0, 6, 1}));
    EXPECT_EQ(menu["properties"]["text-justify"], "left");
    EXPECT_EQ(a.value(narrow(counter::kFontName)), 1);

    const CounterPage none = buildCounterPage(
        {"--set", "FontInitial=A", "--set", "FontName=1", "--set", "FontInitial=?"});
    ASSERT_EQ(none.status, 0) << none.log;
    // Reset: the host holds no font index any more, and the text takes the default family.
    EXPECT_FALSE(none.has(narrow(counter::kFontName)));
}

// "demoB", as the looks' table gives it: its values are written, keys it does not hold stay as they were.
TEST(CounterPage, ALookButtonAppliesItsLook)
{
    const CounterPage page = buildCounterPage(
        {"--set", "Aspect=1.5", "--set", "bSheenColor=0.5,0.5,0.5", "--press", "demoB"});
    ASSERT_EQ(page.status, 0) << page.log;
    EXPECT_EQ(page.value("Aspect"), 0.6f);
    EXPECT_EQ(page.value("BorderWidth"), 3.0f);
    EXPECT_EQ(page.value("BoxAlpha1"), 127.0f);
    EXPECT_EQ(page.value("radius"), 8.0f);
    EXPECT_EQ(page.value("shadType"), 4);
    EXPECT_EQ(page.value("ShadowColor"), rgb(0, 0, 0.33f));
    EXPECT_EQ(page.value("best"), true);
    EXPECT_EQ(page.value("quality"), false);
    EXPECT_EQ(page.value(narrow(counter::kFontInitial)), 2);
    EXPECT_EQ(page.value(narrow(counter::kFontName)), 1);
    // Left alone.
    EXPECT_EQ(page.value("bSheenColor"), rgb(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(page.value(narrow(counter::kText)), "$~ profit");
    EXPECT_EQ(page.value("TextPosition.x"), -300.0f);
}

TEST(CounterPage, ALookButtonPressedWithShiftStoresTheCurrentValuesIntoTheLook)
{
    const CounterPage page = buildCounterPage(
        {"--set", "updatePresets=true", "--set", "Aspect=1.5", "--press", "demoB", "--key", "Shift"});
    ASSERT_EQ(page.status, 0) << page.log;
    // Nothing applied: the page's values stay, the look holds them, the store marker goes off.
    EXPECT_EQ(page.value("Aspect"), 1.5f);
    EXPECT_EQ(page.value("BorderWidth"), 8.0f);
    EXPECT_EQ(page.value("demoB_Aspect_lxp"), 1.5f);
    EXPECT_EQ(page.value("demoB_BorderWidth_lxp"), 8.0f);
    EXPECT_EQ(page.value("demoB_TextColor_lxp"), rgb(0.7f, 0.7f, 0.7f));
    EXPECT_EQ(page.value("updatePresets"), false);
    // Only the pressed look is stored.
    EXPECT_FALSE(page.has("demoA_Aspect_lxp"));
}

// The shadows keep the distance from the text that they had when the page was built: (50, 5) and (100, 15).
TEST(CounterPage, MovingTheTextPadMovesBothShadows)
{
    const CounterPage moved = buildCounterPage({"--set", "TextPosition.x=-250", "--set", "TextPosition.y=0"});
    ASSERT_EQ(moved.status, 0) << moved.log;
    EXPECT_EQ(moved.value("TextShadow.x"), -200.0f);
    EXPECT_EQ(moved.value("TextShadow.y"), 5.0f);
    EXPECT_EQ(moved.value("BoxShadow.x"), -150.0f);
    EXPECT_EQ(moved.value("BoxShadow.y"), 15.0f);

    // A shadow dragged on its own is put back at the distance of the page build by the next move of the text.
    const CounterPage dragged = buildCounterPage(
        {"--set", "TextShadow.x=0", "--set", "TextShadow.y=0", "--set", "TextPosition.x=-200"});
    ASSERT_EQ(dragged.status, 0) << dragged.log;
    EXPECT_EQ(dragged.value("TextShadow.x"), -150.0f);
    EXPECT_EQ(dragged.value("TextShadow.y"), 0.0f); // the text's y did not move
    EXPECT_EQ(dragged.value("BoxShadow.x"), -100.0f);
}
