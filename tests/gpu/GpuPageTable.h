#pragma once
// The expected settings page of a GPU plug-in, written as rows of builder calls, and the
// comparison with what the recording page builder holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lxhost/PageBuilder.h"
#include "lxhost/PageControl.h"
#include "GpuPluginHost.h"

namespace gputest {
using lxhost::ControlKind;
using lxhost::PageControl;
using lxhost::ParameterValue;
using torvane::cColour;
using tplugin::cRect;

inline PageControl box(const wchar_t* name, cRect rect, const cColour& colour)
{
    PageControl c;
    c.kind = ControlKind::Box;
    c.control = name;
    c.rect = rect;
    c.colour = colour;
    return c;
}

inline PageControl label(const wchar_t* control, const wchar_t* key, cRect rect, const wchar_t* text)
{
    PageControl c;
    c.kind = ControlKind::Label;
    c.control = control;
    c.key = key;
    c.rect = rect;
    c.text = text;
    return c;
}

inline PageControl toggle(const wchar_t* control, const wchar_t* key, bool initial, const wchar_t* group,
                          const wchar_t* page, cRect rect, const wchar_t* caption, int flag)
{
    PageControl c;
    c.kind = ControlKind::Toggle;
    c.control = control;
    c.key = key;
    c.rect = rect;
    c.defaultValue = ParameterValue::ofBool(initial);
    c.groupText = group;
    c.page = page;
    c.caption = caption;
    c.flag = flag;
    return c;
}

inline PageControl slider(const wchar_t* control, const wchar_t* key, cRect rect, const wchar_t* tag,
                          const wchar_t* caption, const wchar_t* unit, float initial, float minimum, float maximum,
                          int digits, int decimals, float smallStep, float largeStep)
{
    PageControl c;
    c.kind = ControlKind::Slider;
    c.control = control;
    c.key = key;
    c.rect = rect;
    c.animationTag = tag;
    c.caption = caption;
    c.unit = unit;
    c.defaultValue = ParameterValue::ofFloat(initial);
    c.minimum = minimum;
    c.maximum = maximum;
    c.digits = digits;
    c.decimals = decimals;
    c.smallStep = smallStep;
    c.largeStep = largeStep;
    return c;
}

// The family page around a member's controls: frame, tabs and page boxes, the member's
// controls, the three info labels, the member's late controls, the border pictures.
inline std::vector<PageControl> familyPage(const wchar_t* tabKey, const wchar_t* tabCaption,
                                           const std::vector<PageControl>& effectControls,
                                           const std::vector<PageControl>& afterInfoLabels = {})
{
    std::vector<PageControl> page = {
        box(L"MeasureMe", {0, 0, 40, 40}, cColour::kDarkGrey),
        box(L"masterBG", {0, 0, 9, 6}, cColour::kBlack),
        toggle(L"master", tabKey, true, L"settings", L"Page1W", {1, 1.5f, 7, 1}, tabCaption, 1),
        toggle(L"Page2B", L"+", false, L"master", L"Page2W", {1, 4.5f, 7, 1}, L"info", 0),
        box(L"Page1W", {9, 0.5f, 31, 5}, cColour::kBlack),
        box(L"Page2W", {9, 0.5f, 31, 5}, cColour::kBlack),
    };
    page.insert(page.end(), effectControls.begin(), effectControls.end());
    page.push_back(label(L"Page2W_spare1", L"spare1", {0, 1, 29.5f, 1}, L""));
    page.push_back(label(L"Page2W_spare2", L"spare2", {0, 2, 29.5f, 1}, L""));
    page.push_back(label(L"Page2W_version", L"version", {0, 3, 29.5f, 1}, L""));
    page.insert(page.end(), afterInfoLabels.begin(), afterInfoLabels.end());
    const PageControl borders[] = {
        box(L"Border1", {1, 0, 7, 1.5f}, cColour::kBlue),     box(L"Border2", {0, 0, 1, 6}, cColour::kBlue),
        box(L"Border3", {1, 5.5f, 38.5f, 0.5f}, cColour::kBlue), box(L"Border4", {39.5f, 0, 0.5f, 6}, cColour::kBlue),
        box(L"Border5", {8, 0, 31.5f, 0.5f}, cColour::kBlue),
    };
    page.insert(page.end(), std::begin(borders), std::end(borders));
    return page;
}

inline std::string nameOf(const PageControl& c) { return narrow(c.control); }

inline void expectSameRect(const cRect& got, const cRect& want, const std::string& where)
{
    EXPECT_FLOAT_EQ(got.x, want.x) << where;
    EXPECT_FLOAT_EQ(got.y, want.y) << where;
    EXPECT_FLOAT_EQ(got.w, want.w) << where;
    EXPECT_FLOAT_EQ(got.h, want.h) << where;
}

// The page's controls, in order, against the table.
inline void expectPage(const lxhost::PageBuilder& page, const std::vector<PageControl>& expected)
{
    const std::vector<PageControl> got = page.controls();
    ASSERT_EQ(got.size(), expected.size()) << "number of controls";
    for (size_t i = 0; i < got.size(); ++i) {
        const PageControl& g = got[i];
        const PageControl& w = expected[i];
        const std::string where = "control " + std::to_string(i) + " (" + nameOf(w) + ")";
        EXPECT_EQ(g.kind, w.kind) << where;
        EXPECT_EQ(nameOf(g), nameOf(w)) << where;
        EXPECT_EQ(narrow(g.key), narrow(w.key)) << where;
        expectSameRect(g.rect, w.rect, where);
        switch (w.kind) {
        case ControlKind::Box:
            EXPECT_EQ(g.colour, w.colour) << where;
            break;
        case ControlKind::Label:
            EXPECT_EQ(narrow(g.text), narrow(w.text)) << where;
            break;
        case ControlKind::Toggle:
            EXPECT_EQ(g.defaultValue, w.defaultValue) << where;
            EXPECT_EQ(narrow(g.groupText), narrow(w.groupText)) << where;
            EXPECT_EQ(narrow(g.page), narrow(w.page)) << where;
            EXPECT_EQ(narrow(g.caption), narrow(w.caption)) << where;
            EXPECT_EQ(g.flag, w.flag) << where;
            break;
        case ControlKind::Slider:
            EXPECT_EQ(narrow(g.animationTag), narrow(w.animationTag)) << where;
            EXPECT_EQ(narrow(g.caption), narrow(w.caption)) << where;
            EXPECT_EQ(narrow(g.unit), narrow(w.unit)) << where;
            EXPECT_EQ(g.defaultValue, w.defaultValue) << where;
            EXPECT_FLOAT_EQ(g.minimum, w.minimum) << where;
            EXPECT_FLOAT_EQ(g.maximum, w.maximum) << where;
            EXPECT_EQ(g.digits, w.digits) << where;
            EXPECT_EQ(g.decimals, w.decimals) << where;
            EXPECT_FLOAT_EQ(g.smallStep, w.smallStep) << where;
            EXPECT_FLOAT_EQ(g.largeStep, w.largeStep) << where;
            break;
        default:
            ADD_FAILURE() << where << ": no GPU page makes this kind of control";
        }
    }
}

} // namespace gputest
