/*
 * Turns short rows into the control records a settings page should contain and checks a real page
 * against them. Each row function replays one builder call on a throwaway builder and keeps the
 * record it produces, so expected and actual values pass through the same conversions.
 * familyPage() then sets a plug-in's rows into the controls common to the family, in the order in
 * which they are added. expectPage() walks both lists in step, which makes position as binding as
 * content.
 */
#pragma once
// The expected settings page of a GPU plug-in, written as rows of builder calls, and the
// comparison with what the host's recording page builder holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lxhost/PageBuilder.h"
#include "lxhost/PageControl.h"
#include "lxhost/ParameterStore.h"
#include "lxhost/WideText.h"
#include "GpuPluginHost.h"

namespace gputest {
using lxhost::ControlKind;
using lxhost::PageControl;
using lxhost::toUtf8;
using torvane::cColour;
using tplugin::cRect;

// A row of the table: the control the host's page builder records for one builder call
// with these arguments, so that a row holds exactly what the call gives and nothing is
// written twice. Each row is recorded on a builder of its own.
template <class BuilderCall>
PageControl recorded(BuilderCall call)
{
    // The store exists only because the builder needs one; it starts empty and nothing reads it
    // afterwards.
    lxhost::PageBuilder builder(cPtr<lxhost::ParameterStore>(new lxhost::ParameterStore()));
    call(builder);
    // The call must add a control, since front() on an empty list is undefined. If it added
    // several, only the first would be kept. The record is returned by value because the builder
    // ends here.
    return builder.controls().front();
}

inline PageControl box(const wchar_t* name, cRect rect, const cColour& colour)
{
    // Capturing by reference is sound here and in the rows below, because recorded() runs the call
    // before it returns.
    return recorded([&](lxhost::PageBuilder& b) { b.addBox(name, rect, colour); });
}

inline PageControl label(const wchar_t* control, const wchar_t* key, cRect rect, const wchar_t* text)
{
    // The control name and the key are separate arguments and are compared separately, so both
    // must be given as the plug-in gives them.
    return recorded([&](lxhost::PageBuilder& b) { b.addLabel(control, key, rect, text); });
}

inline PageControl toggle(const wchar_t* control, const wchar_t* key, bool initial, const wchar_t* group,
                          const wchar_t* page, cRect rect, const wchar_t* caption, int flag)
{
    return recorded(
        [&](lxhost::PageBuilder& b) { b.addToggle(control, key, initial, group, page, rect, caption, flag); });
}

inline PageControl slider(const wchar_t* control, const wchar_t* key, cRect rect, const wchar_t* tag,
                          const wchar_t* caption, const wchar_t* unit, float initial, float minimum, float maximum,
                          int digits, int decimals, float smallStep, float largeStep)
{
    return recorded([&](lxhost::PageBuilder& b) {
        // The order of arguments is the builder's own: default, minimum, maximum, digits,
        // decimals, then the two steps. Several neighbours share a type, so swapping two of them
        // compiles and shows only as a failed comparison.
        b.addSlider(control, key, rect, tag, caption, unit, initial, minimum, maximum, digits, decimals, smallStep,
                    largeStep);
    });
}

inline PageControl colourPicker(const wchar_t* control, const wchar_t* key, cRect rect, const cColour& initial)
{
    return recorded([&](lxhost::PageBuilder& b) { b.addColour(control, key, rect, initial); });
}

// The family page around a member's controls: frame, tabs and page boxes, the member's
// controls, the three info labels, the member's late controls, the border pictures.
inline std::vector<PageControl> familyPage(const wchar_t* tabKey, const wchar_t* tabCaption,
                                           const std::vector<PageControl>& effectControls,
                                           const std::vector<PageControl>& afterInfoLabels = {})
{
    // The two toggles name the boxes Page1W and Page2W as their pages. Those boxes share one
    // rectangle, and the toggle for the first starts on and the one for info starts off.
    std::vector<PageControl> page = {
        box(L"MeasureMe", {0, 0, 40, 40}, cColour::kDarkGrey),
        box(L"masterBG", {0, 0, 9, 6}, cColour::kBlack),
        toggle(L"master", tabKey, true, L"settings", L"Page1W", {1, 1.5f, 7, 1}, tabCaption, 1),
        toggle(L"Page2B", L"+", false, L"master", L"Page2W", {1, 4.5f, 7, 1}, L"info", 0),
        box(L"Page1W", {9, 0.5f, 31, 5}, cColour::kBlack),
        box(L"Page2W", {9, 0.5f, 31, 5}, cColour::kBlack),
    };
    // The plug-in's controls always begin at index 6. The colour matrix page has 27 of them, at 6
    // to 32, followed by the labels at 33 to 35 and the borders at 36 to 40, 41 controls in all.
    // These indices appear in failure messages.
    page.insert(page.end(), effectControls.begin(), effectControls.end());
    page.push_back(label(L"Page2W_spare1", L"spare1", {0, 1, 29.5f, 1}, L""));
    page.push_back(label(L"Page2W_spare2", L"spare2", {0, 2, 29.5f, 1}, L""));
    page.push_back(label(L"Page2W_version", L"version", {0, 3, 29.5f, 1}, L""));
    // With the default empty list this adds nothing, and the borders follow the info labels
    // directly.
    page.insert(page.end(), afterInfoLabels.begin(), afterInfoLabels.end());
    // The strips meet without overlapping: Border3 runs from x = 1 to 39.5, where Border4 starts
    // and fills the rest up to 40.
    const PageControl borders[] = {
        box(L"Border1", {1, 0, 7, 1.5f}, cColour::kBlue),     box(L"Border2", {0, 0, 1, 6}, cColour::kBlue),
        box(L"Border3", {1, 5.5f, 38.5f, 0.5f}, cColour::kBlue), box(L"Border4", {39.5f, 0, 0.5f, 6}, cColour::kBlue),
        box(L"Border5", {8, 0, 31.5f, 0.5f}, cColour::kBlue),
    };
    page.insert(page.end(), std::begin(borders), std::end(borders));
    return page;
}

// Narrow UTF-8 text can go into the message strings and is printed readably by GoogleTest.
inline std::string nameOf(const PageControl& c) { return toUtf8(c.control); }

inline void expectSameRect(const cRect& got, const cRect& want, const std::string& where)
{
    // Floats are compared to within a few units in the last place. These checks are not fatal, so
    // one run reports every side that differs.
    EXPECT_FLOAT_EQ(got.x, want.x) << where;
    EXPECT_FLOAT_EQ(got.y, want.y) << where;
    EXPECT_FLOAT_EQ(got.w, want.w) << where;
    EXPECT_FLOAT_EQ(got.h, want.h) << where;
}

// The page's controls, in order, against the table, every argument of every kind.
inline void expectPage(const lxhost::PageBuilder& page, const std::vector<PageControl>& expected)
{
    const std::vector<PageControl> got = page.controls();
    // Must be fatal, since the loop indexes both lists with one counter. In a helper this leaves
    // only expectPage(); the calling test carries on.
    ASSERT_EQ(got.size(), expected.size()) << "number of controls";
    for (size_t i = 0; i < got.size(); ++i) {
        const PageControl& g = got[i];
        const PageControl& w = expected[i];
        // Uses the expected name, so a message points to the row in the table even when the page
        // holds another control there.
        const std::string where = "control " + std::to_string(i) + " (" + nameOf(w) + ")";
        // Fatal because the switch picks the fields to compare by the expected kind, and they mean
        // little for a control of another kind. After a missing or extra control this usually
        // stops the comparison at the first place where the kinds differ.
        ASSERT_EQ(g.kind, w.kind) << where;
        EXPECT_EQ(nameOf(g), nameOf(w)) << where;
        EXPECT_EQ(toUtf8(g.key), toUtf8(w.key)) << where;
        expectSameRect(g.rect, w.rect, where);
        switch (w.kind) {
        case ControlKind::Box:
            EXPECT_EQ(g.colour, w.colour) << where;
            break;
        case ControlKind::Label:
            EXPECT_EQ(toUtf8(g.text), toUtf8(w.text)) << where;
            break;
        case ControlKind::Toggle:
            // Exact equality is enough for default values, as both sides were recorded by the same
            // builder code.
            EXPECT_EQ(g.defaultValue, w.defaultValue) << where;
            EXPECT_EQ(toUtf8(g.groupText), toUtf8(w.groupText)) << where;
            EXPECT_EQ(toUtf8(g.page), toUtf8(w.page)) << where;
            EXPECT_EQ(toUtf8(g.caption), toUtf8(w.caption)) << where;
            EXPECT_EQ(g.flag, w.flag) << where;
            break;
        case ControlKind::Slider:
            EXPECT_EQ(toUtf8(g.animationTag), toUtf8(w.animationTag)) << where;
            EXPECT_EQ(toUtf8(g.caption), toUtf8(w.caption)) << where;
            EXPECT_EQ(toUtf8(g.unit), toUtf8(w.unit)) << where;
            EXPECT_EQ(g.defaultValue, w.defaultValue) << where;
            EXPECT_FLOAT_EQ(g.minimum, w.minimum) << where;
            EXPECT_FLOAT_EQ(g.maximum, w.maximum) << where;
            EXPECT_EQ(g.digits, w.digits) << where;
            EXPECT_EQ(g.decimals, w.decimals) << where;
            EXPECT_FLOAT_EQ(g.smallStep, w.smallStep) << where;
            EXPECT_FLOAT_EQ(g.largeStep, w.largeStep) << where;
            break;
        case ControlKind::Colour:
            // The picker's initial colour is compared through its recorded default value, not
            // through the colour field that boxes use.
            EXPECT_EQ(g.defaultValue, w.defaultValue) << where;
            break;
        default:
            // A new kind of control needs a case of its own above; until then it fails here
            // instead of passing with only its name, key and rectangle compared.
            ADD_FAILURE() << where << ": no GPU page makes this kind of control";
        }
    }
}

} // namespace gputest
