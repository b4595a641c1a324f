// The page frame of the page base: the tabs of one radio group with their pages, for any
// number of tabs, and the information page.
#include "UiTestHarness.h"
#include "ui/LXPage.h"

namespace lxtest {
namespace {

using allplugins::LXPage;

// Four tabs: the first starts on and leads the group, the others join it, and each shows
// its page box, made in the order of the tabs with the rect of its tab.
TEST_F(UiFixture, APageFrameOfFourTabsMakesOneRadioGroupAndTheirPages)
{
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        // The tabs are listed out of the order of their rows (1.5, 4.5, 2.5, 3.5), which shows
        // that the list and not the position decides the order. The first tab alone gives a
        // pageRect, and two leave out the flag, so the defaults are tested beside given values.
        ui.addPageFrame(
            page,
            {.tabs =
                 {{.button = L"master",
                   .key = L"master",
                   .caption = L"main",
                   .page = L"Page1W",
                   .rect = {1, 1.5f, 7, 1},
                   .flag = 1,
                   .pageRect = {9, 0, 30.5f, 5}},
                  {.button = L"Page3B", .key = L"info", .caption = L"info", .page = L"Page3W", .rect = {1, 4.5f, 7, 1}},
                  {.button = L"Page4B", .key = L"xtra", .caption = L"zoom", .page = L"Page4W", .rect = {1, 2.5f, 7, 1}},
                  {.button = L"Page2B",
                   .key = L"more",
                   .caption = L"more",
                   .page = L"Page2W",
                   .rect = {1, 3.5f, 7, 1},
                   .flag = 1}},
             .backdrop = {0, 0, 40, 6}});
    };
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    // The measuring box comes first, then the backdrop, then all the tabs and after them all the
    // pages. The backdrop has no name of its own here and takes the first tab's with BG added.
    EXPECT_EQ(controlsOf(calls), (std::vector<std::wstring>{L"MeasureMe", L"masterBG", L"master", L"Page3B", L"Page4B",
                                                            L"Page2B", L"Page1W", L"Page3W", L"Page4W", L"Page2W"}));
    ASSERT_EQ(calls.size(), 10u);
    // The measuring box is 40 x 40 units whatever the frame holds; the frame adds it without being
    // asked.
    EXPECT_EQ(rectOf(calls[0]), (std::vector<float>{0, 0, 40, 40}));
    EXPECT_EQ(calls[0].colour, cColour::kDarkGrey);
    EXPECT_EQ(rectOf(calls[1]), (std::vector<float>{0, 0, 40, 6}));
    EXPECT_EQ(calls[1].colour, cColour::kBlack);

    // What differs between the tabs. Column 1, width 7 and height 1 are the same for all four and
    // stand in the loop.
    struct Tab {
        bool initial;
        const wchar_t* group;
        const wchar_t* page;
        float row;
        int flag;
    };
    // No group text given: the first tab leads with its own control name.
    const Tab tabs[] = {{true, L"master", L"Page1W", 1.5f, 1},
                        {false, L"master", L"Page3W", 4.5f, 0},
                        {false, L"master", L"Page4W", 2.5f, 0},
                        {false, L"master", L"Page2W", 3.5f, 1}};
    for (size_t i = 0; i < 4; ++i) {
        // Two boxes precede the tabs, so tab i is call 2 + i and the tabs fill calls 2 to 5.
        const BuilderCall& c = calls[2 + i];
        EXPECT_EQ(c.initial, tabs[i].initial) << i;
        EXPECT_EQ(c.group, tabs[i].group) << i;
        EXPECT_EQ(c.page, tabs[i].page) << i;
        EXPECT_EQ(rectOf(c), (std::vector<float>{1, tabs[i].row, 7, 1})) << i;
        EXPECT_EQ(c.flag, tabs[i].flag) << i;
    }
    // The first page uses the rect its tab gave. The three after it fall back to {9, 0.5, 31, 5}
    // and to black.
    EXPECT_EQ(rectOf(calls[6]), (std::vector<float>{9, 0, 30.5f, 5}));
    for (size_t i = 7; i < 10; ++i) {
        EXPECT_EQ(rectOf(calls[i]), (std::vector<float>{9, 0.5f, 31, 5})) << i;
        EXPECT_EQ(calls[i].colour, cColour::kBlack) << i;
    }
}

// A group text goes to the leading tab alone, and the second tab still joins by the leader's
// control name. An empty backdrop rect means that no backdrop box is made.
TEST_F(UiFixture, AFrameWithoutBackdropAndWithAGroupTextOfItsOwn)
{
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        ui.addPageFrame(
            page,
            {.tabs =
                 {{.button = L"master",
                   .key = L"Effect",
                   .caption = L"Effect",
                   .page = L"Page1W",
                   .rect = {1, 1.5f, 7, 1},
                   .flag = 1},
                  {.button = L"Page2B", .key = L"+", .caption = L"info", .page = L"Page2W", .rect = {1, 4.5f, 7, 1}}},
             .group = L"settings",
             .backdrop = {},
             .pageColour = cColour::kDarkGrey});
    };
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    // No name ending in BG appears: the measuring box is followed directly by the tabs.
    EXPECT_EQ(controlsOf(calls), (std::vector<std::wstring>{L"MeasureMe", L"master", L"Page2B", L"Page1W", L"Page2W"}));
    ASSERT_EQ(calls.size(), 5u);
    // The leader passes "settings" and the follower "master", so the two texts differ although
    // both tabs form one group.
    EXPECT_EQ(calls[1].group, L"settings");
    EXPECT_EQ(calls[2].group, L"master");
    // Pages made from the tabs take the frame's pageColour in place of the default black.
    EXPECT_EQ(calls[3].colour, cColour::kDarkGrey);
}

// Listed page boxes are made in their order in place of the tabs' ones, so that a box can
// lie between two pages; the backdrop takes the name and colour given.
TEST_F(UiFixture, ListedPageBoxesReplaceTheTabsOnesAndTheBackdropTakesItsOwnName)
{
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        // The tabs' own page rects, {1, 1, 1, 1} and {2, 2, 2, 2}, must not turn up anywhere,
        // since the listed boxes stand in for them. PageAW belongs to no tab and is made all the
        // same. Page1W is listed without a colour and comes out black: pageColour does not reach
        // listed boxes.
        ui.addPageFrame(page, {.tabs = {{.button = L"master", .page = L"Page1W", .pageRect = {1, 1, 1, 1}},
                                        {.button = L"Page3B", .page = L"Page3W", .pageRect = {2, 2, 2, 2}}},
                               .backdrop = {1, 1.5f, 7, 4},
                               .backdropName = L"BG",
                               .backdropColour = cColour::kRed,
                               .pageColour = cColour::kDarkGrey,
                               .pages = {{.name = L"Page1W", .rect = {9, 0.5f, 20, 5}},
                                         {.name = L"PageAW", .rect = {31, 1, 7, 4}, .colour = cColour::kRed},
                                         {.name = L"Page3W", .rect = {9, 0.5f, 30.5f, 5}, .colour = cColour::kWhite}}});
    };
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    // Seven boxes and tabs in all, with PageAW between the two pages as listed. The backdrop is
    // called BG and not masterBG.
    EXPECT_EQ(controlsOf(calls),
              (std::vector<std::wstring>{L"MeasureMe", L"BG", L"master", L"Page3B", L"Page1W", L"PageAW", L"Page3W"}));
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(rectOf(calls[1]), (std::vector<float>{1, 1.5f, 7, 4}));
    EXPECT_EQ(calls[1].colour, cColour::kRed);
    // With no group text, the leader passes its own control name, so both tabs carry the same
    // text.
    EXPECT_EQ(calls[2].group, L"master");
    EXPECT_EQ(calls[3].group, L"master");
    struct Box {
        std::vector<float> rect;
        cColour colour;
    };
    const Box boxes[] = {
        {{9, 0.5f, 20, 5}, cColour::kBlack}, {{31, 1, 7, 4}, cColour::kRed}, {{9, 0.5f, 30.5f, 5}, cColour::kWhite}};
    for (size_t i = 0; i < 3; ++i) {
        // Measuring box, backdrop and two tabs come first, so the listed boxes are calls 4 to 6.
        EXPECT_EQ(calls[4 + i].kind, "box") << i;
        EXPECT_EQ(rectOf(calls[4 + i]), boxes[i].rect) << i;
        EXPECT_EQ(calls[4 + i].colour, boxes[i].colour) << i;
    }
}

// A page without tabs: its listed page box still follows the frame.
TEST_F(UiFixture, AFrameWithoutTabsMakesItsListedPageBoxes)
{
    // Without tabs there is no leader to take a group or a backdrop name from. The empty backdrop
    // is skipped too, which leaves the measuring box and the listed page.
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        ui.addPageFrame(page, {.backdrop = {}, .pages = {{.name = L"Page4W", .rect = {8, 0.5f, 31.3f, 5}}}});
    };
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    EXPECT_EQ(controlsOf(calls), (std::vector<std::wstring>{L"MeasureMe", L"Page4W"}));
    ASSERT_EQ(calls.size(), 2u);
    // 31.3 has no exact binary form, but both sides come from the same float literal, so comparing
    // for equality holds.
    EXPECT_EQ(rectOf(calls[1]), (std::vector<float>{8, 0.5f, 31.3f, 5}));
    EXPECT_EQ(calls[1].colour, cColour::kBlack);
}

// Labels and texts travel apart: addInfoLabels makes the labels with empty captions, and
// setInfoTexts writes the texts to the parameter store under the labels' keys.
TEST_F(UiFixture, TheInfoPageHoldsThreeLabelsAndOnlyTheTextsGiven)
{
    // Stored before the page is built, to show that a text left out of setInfoTexts does not
    // overwrite what is there.
    params->setString(L"version", L"kept");
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        ui.addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});
        // The empty spare2 counts as given and is written, while version is left out and is not.
        ui.setInfoTexts({.spare1 = L"first", .spare2 = L""});
    };
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    // Three labels and nothing else: the measuring box comes from the page frame, which this page
    // does not use.
    ASSERT_EQ(calls.size(), 3u);
    const wchar_t* const keys[] = {L"spare1", L"spare2", L"version"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].kind, "label");
        EXPECT_EQ(calls[i].control, std::wstring(L"Page3W_") + keys[i]);
        EXPECT_EQ(calls[i].key, keys[i]);
        // The labels stand one below the other from row 1: i = 0 gives row 1 and i = 2 gives row
        // 3, each with the column and width passed in.
        EXPECT_EQ(rectOf(calls[i]), (std::vector<float>{1, static_cast<float>(i + 1), 28.5f, 1}));
        EXPECT_EQ(calls[i].caption, L"");
    }
    // The fallback "?" is returned for a missing key, so the empty text expected for spare2 proves
    // that it was stored and not merely absent.
    EXPECT_EQ(params->getString(L"spare1", L"?"), L"first");
    EXPECT_EQ(params->getString(L"spare2", L"?"), L"");
    EXPECT_EQ(params->getString(L"version", L"?"), L"kept");
}

} // namespace
} // namespace lxtest
