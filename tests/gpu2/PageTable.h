/*
 * Builds expected control records and checks a page's recorded controls against them by position.
 * A test lists its own controls with helpers such as colourPicker, wraps them in the family page
 * and hands the list to expectPage, which copies the builder's controls and walks both lists with
 * one index. A difference in count or kind ends the walk, because what follows would be compared
 * with the wrong control; any other difference is reported and the walk goes on.
 */
#pragma once
// The expected settings page of a GPU plug-in, on the rows of the first GPU tests
// (tests/gpu) with one more kind, the colour picker of the pencil sketch page; and the
// comparison with the page the host's recording builder holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GpuPageTable.h"
#include "lxhost/WideText.h"

namespace gpu2test {
using gputest::box;
using gputest::familyPage;
using gputest::slider;
using gputest::toggle;
using lxhost::ControlKind;
using lxhost::PageControl;
using lxhost::ParameterValue;
using torvane::cColour;
using tplugin::cRect;

// Sets just the fields that expectPage compares for a colour control; the rest keep the defaults
// of PageControl.
inline PageControl colourPicker(const wchar_t* control, const wchar_t* key, cRect rect, const cColour& initial)
{
    PageControl c;
    c.kind = ControlKind::Colour;
    c.control = control;
    c.key = key;
    c.rect = rect;
    c.defaultValue = ParameterValue::ofColour(initial);
    return c;
}

// The page's controls, in order, against the table, every argument of every kind.
inline void expectPage(const lxhost::PageBuilder& page, const std::vector<PageControl>& expected)
{
    using lxhost::toUtf8;
    const std::vector<PageControl> got = page.controls();
    // Fatal because the loop indexes both lists up to the size of the first. It leaves this
    // function only, so the calling test runs on.
    ASSERT_EQ(got.size(), expected.size()) << "number of controls";
    for (size_t i = 0; i < got.size(); ++i) {
        const PageControl& g = got[i];
        const PageControl& w = expected[i];
        // Named after the expected control, so a failure points to the table row even when the
        // page holds something else there.
        const std::string where = "control " + std::to_string(i) + " (" + gputest::nameOf(w) + ")";
        ASSERT_EQ(g.kind, w.kind) << where;
        EXPECT_EQ(gputest::nameOf(g), gputest::nameOf(w)) << where;
        EXPECT_EQ(toUtf8(g.key), toUtf8(w.key)) << where;
        gputest::expectSameRect(g.rect, w.rect, where);
        // Chosen by the expected kind, which the assertion above has made equal to the recorded
        // one.
        switch (w.kind) {
        case ControlKind::Box:
            EXPECT_EQ(g.colour, w.colour) << where;
            break;
        case ControlKind::Label:
            EXPECT_EQ(toUtf8(g.text), toUtf8(w.text)) << where;
            break;
        case ControlKind::Toggle:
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
            EXPECT_EQ(g.defaultValue, w.defaultValue) << where;
            break;
        default:
            // A new kind in a table needs its own case here; until then it fails instead of
            // passing on the shared fields alone.
            ADD_FAILURE() << where << ": no GPU page makes this kind of control";
        }
    }
}

} // namespace gpu2test
