// The timer's page through lxhost: what a fresh effect holds, its radio groups, the range buttons with the duration
// text, the fades kept apart, the looks applied and (Shift held) stored, the font menu by initial, and the shadows
// following the text pad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageRun.h"
#include "TimerKeys.h"

using namespace allplugins;
using nlohmann::json;
using timefx::PageRun;

namespace {

json rgb(float r, float g, float b) { return json::array({r, g, b, 1.0f}); }

// A clip of 100 frames at 25 a second unless the arguments say otherwise.
PageRun timerPage(const std::vector<std::string>& arguments)
{
    return timefx::runPage(std::string(LX_PLUGIN_DIR) + "/Lumivex_LXTimer.so", 100, arguments);
}

std::vector<std::string> set(const std::string& assignment) { return {"--set", assignment}; }

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The radio groups of the page, each by its members' keys.
const std::vector<std::vector<std::wstring>> kRadioGroups = {
    {L"countup", L"countdown"},
    {L"quality", L"best"},
    {L"convOn1", L"convOn2", L"convOn3", L"convOn4"},
    {L"gradOFF", L"gradN", L"gradS", L"gradW", L"gradE"},
    {L"gradStyle1", L"gradStyle2", L"gradStyle3"},
    {L"edgeStyle1", L"edgeStyle2"},
    {L"master", L"timing", L"appearance", L"face", L"shadow", L"outline", L"box", L"boxShad", L"BoxLine", L"C+"},
};

int membersOn(const PageRun& page, const std::vector<std::wstring>& group)
{
    int on = 0;
    for (const std::wstring& key : group)
        on += page.value(key) == true ? 1 : 0;
    return on;
}

} // namespace

TEST(TimerPage, AFreshEffectHoldsThePageDefaults)
{
    const PageRun page = timerPage({});
    ASSERT_EQ(page.status, 0) << page.log;
    const struct {
        const wchar_t* key;
        json value;
    } defaults[] = {
        {timer::kText, "Lap time: 30.00 secs."},
        {timer::kTextType, 2},
        {timer::kCountUp, true},
        {timer::kStartTime, 1.0f},
        {timer::kEndTime, 999.0f},
        {timer::kHoldStart, false},
        {timer::kHoldEnd, false},
        {timer::kHoldStartLength, -15.0f},
        {timer::kHoldEndLength, 15.0f},
        {timer::kFadeIn, 0.0f},
        {timer::kFadeOut, 0.0f},
        {timer::kFade, 100.0f},
        {timer::kWithBackground, false},
        {L"quality", true},
        {L"convOn1", true},
        {L"filterType", 0},
        {L"shadType", 0},
        {L"boxShadType", 0},
        {L"FontHeight", 50.0f},
        {L"BorderWidth", 0.0f},
        {L"BorderGlow", 0.0f},
        {L"rotation", 0.0f},
        {L"fontStyle", 0},
        {L"charSpacing", 0.0f},
        {L"numCharSpacing", 0.0f},
        {L"dotSpacing", 0.0f},
        {L"spacSpacing", 0.0f},
        {L"Monospace", false},
        {L"TextColor", rgb(1, 1, 1)},
        {L"ShadowColor", rgb(0, 0, 0)},
        {L"BorderColor", rgb(0, 0, 0)},
        {L"GlowColor", rgb(0.3f, 0.3f, 1)},
        {L"TextAlpha", 255.0f},
        {L"TextShadowAlpha", 255.0f},
        {L"BorderAlpha", 255.0f},
        {L"GlowAlpha", 255.0f},
        {L"BoxColor1", rgb(1, 1, 0)},
        {L"BoxColor2", rgb(0.2f, 0, 0)},
        {L"gradOFF", true},
        {L"gradStyle1", true},
        {L"radius", 20.0f},
        {L"boxLineW", 2.0f},
        {L"BoxColor3", rgb(0.55f, 0.35f, 0.25f)},
        {L"edgeStyle1", true},
        {L"BoxShadowColor", rgb(0, 0, 0)},
        {L"BoxShadowAlpha", 127.0f},
        {L"tBoxLineScale", false},
        {L"gamma", false},
        {L"disparity", -5.0f},
        {L"spread", -5.0f},
        {timer::kFontInitial, 0},
        {L"master", true},
        {L"TextPosition.x", -300.0f},
        {L"TextPosition.y", 100.0f},
        {L"TextShadow.x", -250.0f},
        {L"BoxShadow.x", -200.0f},
        {timer::kDuration, "frames."},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(page.value(d.key), d.value) << std::string(d.key, d.key + wcslen(d.key));
    EXPECT_EQ(page.page["options"]["extraWideUI"], true);

    // Ten look buttons, "A" to "K" without "I"; the font list of the initial "A" after its prompt.
    std::string captions;
    json families;
    for (const json& c : page.page["controls"]) {
        if (c["kind"] == "button" && c["key"].get<std::string>().rfind("demo", 0) == 0)
            captions += c["caption"].get<std::string>();
        if (c["control"] == "Page10W_CFontName")
            families = c["items"];
    }
    EXPECT_EQ(captions, "ABCDEFGHJK");
    ASSERT_FALSE(families.empty());
    EXPECT_EQ(families[0], "select font...");
    for (std::size_t i = 1; i < families.size(); ++i)
        EXPECT_EQ(families[i].get<std::string>().substr(0, 1), "A");
}

TEST(TimerPage, EachRadioGroupHasExactlyOneMemberOn)
{
    const PageRun fresh = timerPage({});
    ASSERT_EQ(fresh.status, 0) << fresh.log;
    std::vector<std::string> last;
    for (const auto& group : kRadioGroups) {
        EXPECT_EQ(membersOn(fresh, group), 1) << std::string(group.front().begin(), group.front().end());
        last = last + set(std::string(group.back().begin(), group.back().end()) + "=true");
    }
    const PageRun chosen = timerPage(last);
    ASSERT_EQ(chosen.status, 0) << chosen.log;
    for (const auto& group : kRadioGroups) {
        EXPECT_EQ(membersOn(chosen, group), 1) << std::string(group.front().begin(), group.front().end());
        EXPECT_EQ(chosen.value(group.back()), true);
    }
}

// The range buttons set the range from the current frame (or the whole clip) and write its length: in frames, then
// seconds two wide (blank for none) and the frames left over, two digits. The other end of the range moves with
// the new one when it would lie on the wrong side, so that the count never runs backwards.
TEST(TimerPage, RangeButtonsSetTheRangeAndItsDuration)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        float start, end;
        const char* duration;
    };
    const Case cases[] = {
        {"in", set("startTime=1") + set("endTime=999") + timefx::press(timer::kSetIn, 60), 60, 999,
         "939 Frames. = 37:14"},
        {"out", set("startTime=10") + set("endTime=999") + timefx::press(timer::kSetOut, 50), 10, 50,
         "40 Frames. =  1:15"},
        {"out, under a second", set("startTime=10") + set("endTime=999") + timefx::press(timer::kSetOut, 30), 10, 30,
         "20 Frames. =   :20"},
        {"in past the end", set("startTime=10") + set("endTime=50") + timefx::press(timer::kSetIn, 80), 80, 80,
         "0 Frames. =   :00"},
        {"out before the start", set("startTime=40") + set("endTime=90") + timefx::press(timer::kSetOut, 30), 30, 30,
         "0 Frames. =   :00"},
        {"the whole clip", set("startTime=40") + set("endTime=50") + std::vector<std::string>{"--press", "setAll"}, 1,
         100, "99 Frames. =  3:24"},
        {"at 30 frames a second",
         set("startTime=10") + set("endTime=999") + timefx::press(timer::kSetOut, 50) +
             std::vector<std::string>{"--fps", "30"},
         10, 50, "40 Frames. =  1:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageRun page = timerPage(c.arguments);
        ASSERT_EQ(page.status, 0) << page.log;
        EXPECT_EQ(page.value(timer::kStartTime), c.start);
        EXPECT_EQ(page.value(timer::kEndTime), c.end);
        EXPECT_EQ(page.value(timer::kDuration), c.duration);
    }
}

// A fade running into the other is cut to end one frame before the other begins; the window counts the holds.
TEST(TimerPage, FadesAreKeptApart)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        float fadeIn, fadeOut;
    };
    const Case cases[] = {
        // 10 + 45 reaches past the end 50: the fade-in ends at 49.
        {"fade-in", set("startTime=10") + set("endTime=50") + set("fadeIn=45"), 39, 0},
        // The fade-out from 50 - 35 = 15 begins inside the fade-in to 30: it begins at 31.
        {"fade-out", set("startTime=10") + set("endTime=50") + set("fadeIn=20") + set("fadeOut=-35"), 20, -19},
        {"apart already", set("startTime=10") + set("endTime=50") + set("fadeIn=20") + set("fadeOut=-19"), 20, -19},
        // The holds widen the window to 5 .. 65: the fade-in ends at 64.
        {"with holds",
         set("startTime=20") + set("endTime=50") + set("holdStartT=true") + set("holdStartLength=-15") +
             set("holdEndT=true") + set("holdEndLength=15") + set("fadeIn=70"),
         59, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageRun page = timerPage(c.arguments);
        ASSERT_EQ(page.status, 0) << page.log;
        EXPECT_EQ(page.value(timer::kFadeIn), c.fadeIn);
        EXPECT_EQ(page.value(timer::kFadeOut), c.fadeOut);
    }
}

// "demoB", as the looks' table gives it: its values are written, keys it does not hold stay as they were.
TEST(TimerPage, ALookButtonAppliesItsLook)
{
    const PageRun page = timerPage(set("TextPosition.x=-100") + std::vector<std::string>{"--press", "demoB"});
    ASSERT_EQ(page.status, 0) << page.log;
    EXPECT_EQ(page.value(L"BorderWidth"), 3.0f);
    EXPECT_EQ(page.value(L"BoxAlpha1"), 127.0f);
    EXPECT_EQ(page.value(L"radius"), 8.0f);
    EXPECT_EQ(page.value(L"shadType"), 4);
    EXPECT_EQ(page.value(L"best"), true);
    EXPECT_EQ(page.value(L"quality"), false);
    EXPECT_EQ(page.value(timer::kText), "Lap time: 30.00 secs.");
    EXPECT_EQ(page.value(L"TextPosition.x"), -100.0f);
}

// With Shift held the look takes the current values into its hidden parameters, turns the store marker off and
// changes nothing visible; a page built later over those hidden values applies them.
TEST(TimerPage, ALookStoredWithShiftIsAppliedAfterARebuild)
{
    const PageRun stored = timerPage(set("updatePresets=true") + set("BorderWidth=12") +
                                     std::vector<std::string>{"--press", "demoB", "--key", "Shift"});
    ASSERT_EQ(stored.status, 0) << stored.log;
    EXPECT_EQ(stored.value(L"BorderWidth"), 12.0f);
    EXPECT_EQ(stored.value(L"radius"), 20.0f);
    EXPECT_EQ(stored.value(L"demoB_BorderWidth_lxp"), 12.0f);
    EXPECT_EQ(stored.value(L"demoB_radius_lxp"), 20.0f);
    EXPECT_EQ(stored.value(L"updatePresets"), false);
    EXPECT_TRUE(stored.value(L"demoA_BorderWidth_lxp").is_null());

    // The hidden values of the stored look, as the host keeps them with the project, over a new page.
    // (A press for a frame comes after the rebuild.)
    const PageRun applied = timerPage(set("demoB_BorderWidth_lxp=12") + set("demoB_radius_lxp=20") +
                                      std::vector<std::string>{"--rebuild-page"} + timefx::press(L"demoB", 1));
    ASSERT_EQ(applied.status, 0) << applied.log;
    EXPECT_EQ(applied.value(L"BorderWidth"), 12.0f);
    EXPECT_EQ(applied.value(L"radius"), 20.0f);
}

// The initial letter fills a second family menu beside it; "?" empties the font choice.
TEST(TimerPage, TheInitialLetterFillsTheFontMenu)
{
    const PageRun a = timerPage(set("FontInitial=A") + set("FontName=1"));
    ASSERT_EQ(a.status, 0) << a.log;
    json menu;
    for (const json& c : a.page["controls"])
        if (c["control"] == "Page10W_FontNameC")
            menu = c;
    ASSERT_FALSE(menu.is_null());
    EXPECT_EQ(menu["rect"], json::array({2, 1, 10, 1}));
    EXPECT_EQ(menu["items"][0], "select font...");
    EXPECT_EQ(a.value(timer::kFontName), 1);

    const PageRun none = timerPage(set("FontInitial=A") + set("FontName=1") + set("FontInitial=?"));
    ASSERT_EQ(none.status, 0) << none.log;
    EXPECT_TRUE(none.value(timer::kFontName).is_null());
}

// The shadows keep their distance from the text as last measured: (50, 0) and (100, 0) on a fresh page, and a
// shadow dragged on its own keeps its new distance.
TEST(TimerPage, TheShadowsFollowTheTextPad)
{
    const PageRun moved = timerPage(set("TextPosition.x=-250") + set("TextPosition.y=0"));
    ASSERT_EQ(moved.status, 0) << moved.log;
    EXPECT_EQ(moved.value(L"TextShadow.x"), -200.0f);
    EXPECT_EQ(moved.value(L"TextShadow.y"), 0.0f);
    EXPECT_EQ(moved.value(L"BoxShadow.x"), -150.0f);
    EXPECT_EQ(moved.value(L"BoxShadow.y"), 0.0f);

    const PageRun dragged = timerPage(set("TextShadow.x=0") + set("TextPosition.x=-200") + set("TextPosition.y=90"));
    ASSERT_EQ(dragged.status, 0) << dragged.log;
    EXPECT_EQ(dragged.value(L"TextShadow.x"), 100.0f);
    EXPECT_EQ(dragged.value(L"TextShadow.y"), 90.0f);
    EXPECT_EQ(dragged.value(L"BoxShadow.x"), -100.0f);
    EXPECT_EQ(dragged.value(L"BoxShadow.y"), 90.0f);
}
