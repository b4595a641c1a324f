// Radio groups stated once: the first member leads and passes the group text given, every
// other member passes the leader's control name, whatever its own .group says; the members
// keep their place among the page's other controls.
#include "UiTestHarness.h"
#include "ui/LXPage.h"
#include "ui/LXRadioGroup.h"

namespace lxtest {
namespace {

using allplugins::LXPage;
using allplugins::LXRadioGroup;

// Two groups made apart and interleaved, with a label between their members, one with a
// group text and one without; every member's own .group says something wrong.
TEST_F(UiFixture, GroupsMadeApartKeepThePageOrderAndTheLeadersRules)
{
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        LXRadioGroup mode(page, L"Page1W");
        LXRadioGroup side(page);
        mode.add(
            {.control = L"a1", .key = L"a1k", .initial = true, .group = L"wrong", .rect = {1, 2, 3, 4}, .flag = 1});
        side.add({.control = L"b1", .group = L"wrong"});
        page.label({.control = L"between"});
        side.add({.control = L"b2", .initial = true, .group = L"wrong"});
        mode.add({.control = L"a2", .group = L"wrong", .caption = L"second"});
        mode.add({.control = L"a3"});
    };
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    EXPECT_EQ(controlsOf(calls), (std::vector<std::wstring>{L"a1", L"b1", L"between", L"b2", L"a2", L"a3"}));
    ASSERT_EQ(calls.size(), 6u);
    struct Member {
        size_t call;
        const wchar_t* group;
        bool initial;
    };
    const Member members[] = {
        {0, L"Page1W", true}, {1, L"", false}, {3, L"b1", true}, {4, L"a1", false}, {5, L"a1", false}};
    for (const Member& m : members) {
        const BuilderCall& c = calls[m.call];
        EXPECT_EQ(c.kind, "toggle") << m.call;
        EXPECT_EQ(c.group, m.group) << m.call;
        EXPECT_EQ(c.initial, m.initial) << m.call;
    }
    // The rest of a member reaches the host as given.
    EXPECT_EQ(calls[0].key, L"a1k");
    EXPECT_EQ(rectOf(calls[0]), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(calls[0].flag, 1);
    EXPECT_EQ(calls[4].caption, L"second");
}

// Toggles made one after another as one call follow the same rules.
TEST_F(UiFixture, ARadioGroupCallLeadsWithItsFirstToggle)
{
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        page.radioGroup({{.control = L"x", .group = L"wrong"}, {.control = L"y"}, {.control = L"z", .group = L"y"}},
                        L"Page3W");
        page.radioGroup({{.control = L"p"}, {.control = L"q"}});
    };
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(controlsOf(calls), (std::vector<std::wstring>{L"x", L"y", L"z", L"p", L"q"}));
    const wchar_t* const groups[] = {L"Page3W", L"x", L"x", L"", L"p"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(calls[i].group, groups[i]) << i;
}

} // namespace
} // namespace lxtest
