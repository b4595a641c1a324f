// --set values: parsing, and typing by the control that edits the key.
#include <gtest/gtest.h>

#include "lxhost/HostError.h"
#include "lxhost/PageBuilder.h"
#include "lxhost/ParameterAssignment.h"

using namespace lxhost;
using Action = ResolvedAssignment::Action;

namespace {
// The tests turn assignment text into a typed decision without running a plug-in. SetUp fills a
// page with one slider, toggle, menu, colour, text input and button over a shared store, and
// resolve() parses a text and passes it to AssignmentResolver along with both. The resolver finds
// the control that edits the key and types the value by it, or by the value's form when there is
// none. The tests inspect the returned action, value, frame and warnings, not the store.
class Assignments : public ::testing::Test {
protected:
    void SetUp() override
    {
        store = cPtr<ParameterStore>(new ParameterStore());
        // The page is built on the store, so the store has to be created first.
        page = cPtr<PageBuilder>(new PageBuilder(store));
        page->addSlider(L"Page1W_gain", L"gain", {}, L"", L"gain", L"", 50, 0, 100, 3, 1, 1, 10);
        page->addToggle(L"Page1W_on", L"on", false, L"", L"", {}, L"on", 0);
        // The third item is spelled with a capital, so "mode=swap" below matches only when letter
        // case is ignored.
        page->addMenu(L"Page1W_mode", L"mode", {}, {L"copy", L"invert", L"Swap"}, 0);
        page->addColour(L"Page1W_tint", L"tint", {}, torvane::cColour(1, 1, 1));
        page->addTextInput(L"Page1W_title", L"title", {}, L"hello");
        page->addButton(L"Page1W_reset", L"reset", {}, L"reset");
    }
    ResolvedAssignment resolve(const std::string& text)
    {
        // Malformed text and unfitting values both surface here as HostError, so the refusal tests
        // cover the two stages together.
        return AssignmentResolver::resolve(ParameterAssignment::parse(text), *page, *store);
    }
    cPtr<ParameterStore> store;
    cPtr<PageBuilder> page;
};
} // namespace

TEST(ParameterAssignmentParse, KeyFrameAndValueAreSplitAtTheFirstEquals)
{
    const ParameterAssignment a = ParameterAssignment::parse("title=a=b");
    EXPECT_EQ(a.key, L"title");
    EXPECT_EQ(a.value, L"a=b");
    EXPECT_FALSE(a.frame);
    const ParameterAssignment k = ParameterAssignment::parse("gain@12=3");
    EXPECT_EQ(k.key, L"gain");
    // Frame 0 is refused by the parser, so the fallback 0 cannot be mistaken for a parsed frame.
    EXPECT_EQ(k.frame.value_or(0), 12);
    // Frame numbers are decimal, up to the largest int; leading zeros are no octal.
    EXPECT_EQ(ParameterAssignment::parse("gain@010=3").frame.value_or(0), 10);
    EXPECT_EQ(ParameterAssignment::parse("gain@2147483647=3").frame.value_or(0), 2147483647);
    // The value is what is limited, not the number of digits: leading zeros may make the text
    // longer than the largest int.
    EXPECT_EQ(ParameterAssignment::parse("gain@000000000000002147483647=3").frame.value_or(0), 2147483647);
}

TEST(ParameterAssignmentParse, MalformedTextsAreRefused)
{
    // The frame must be plain decimal digits giving 1 or more, so signs, blanks and hexadecimal
    // are refused. 2147483648 is one past the largest 32-bit int, and the last text does not fit
    // in 64 bits either, so overflow must be noticed and not wrap round.
    for (const char* bad : {"gain", "=5", "gain@=1", "gain@0=1", "gain@x=1", "gain@-2=1", "@3=1", "gain@+2=1",
                            "gain@ 2=1", "gain@0x10=1", "gain@2147483648=1", "gain@99999999999999999999=1"})
        EXPECT_THROW(ParameterAssignment::parse(bad), HostError) << bad;
}

TEST_F(Assignments, ValuesAreTypedByTheirControl)
{
    struct Case {
        const char* text;
        ParameterValue expected;
    };
    // The control outranks the look of the value: "title=12" stays a string because a text input
    // edits it, whereas "free=-3.5" becomes a float because no control does.
    const Case cases[] = {
        {"gain=12.5", ParameterValue::ofFloat(12.5f)},
        {"on=true", ParameterValue::ofBool(true)},
        {"on=off", ParameterValue::ofBool(false)},
        {"mode=1", ParameterValue::ofInt(1)},
        {"mode=invert", ParameterValue::ofInt(1)},
        {"mode=swap", ParameterValue::ofInt(2)}, // item text in another letter case
        {"tint=1,0.5,0", ParameterValue::ofColour(torvane::cColour(1, 0.5f, 0))},
        {"title=12", ParameterValue::ofString(L"12")},
        // Keys no control edits: typed by the value's form.
        {"free=true", ParameterValue::ofBool(true)},
        {"free=-3.5", ParameterValue::ofFloat(-3.5f)},
        {"free=0.1,0.2,0.3", ParameterValue::ofColour(torvane::cColour(0.1f, 0.2f, 0.3f))},
        {"free=10:00:00:00", ParameterValue::ofString(L"10:00:00:00")},
        {"free=some text", ParameterValue::ofString(L"some text")},
    };
    for (const Case& c : cases) {
        const ResolvedAssignment r = resolve(c.text);
        EXPECT_EQ(r.action, Action::SetValue) << c.text;
        EXPECT_TRUE(r.value == c.expected)
            << c.text << " gave " << std::string(r.value.text().begin(), r.value.text().end());
    }
}

TEST_F(Assignments, ValuesThatDoNotFitTheControlAreRefused)
{
    // Indices for mode end at 2 and must be whole, colours need three parts within 0 to 1, and a
    // button accepts true but not false. The last two texts are refused because a menu and a
    // toggle take no key frames, unlike the slider.
    for (const char* bad : {"gain=abc", "gain=", "on=maybe", "mode=3", "mode=1.5", "mode=nothing", "tint=2,0,0",
                            "tint=1,0", "tint=red", "reset=false", "reset=now", "mode@4=1", "on@2=1"})
        EXPECT_THROW(resolve(bad), HostError) << bad;
}

TEST_F(Assignments, ButtonsKeyFramesAndPropertiesAreTheirOwnActions)
{
    EXPECT_EQ(resolve("reset=true").action, Action::PressButton);
    const ResolvedAssignment k = resolve("gain@20=75");
    EXPECT_EQ(k.action, Action::SetKeyFrame);
    EXPECT_EQ(k.frame, 20);
    EXPECT_EQ(*k.value.asFloat(), 75.0f);
    // No control edits this key, and by its form the value would be a plain string. The key itself
    // is recognised and turns the assignment into a property.
    const ResolvedAssignment p = resolve("processEyeState=right");
    EXPECT_EQ(p.action, Action::SetProperty);
    EXPECT_EQ(p.value.text(), L"right");
}

TEST_F(Assignments, ASliderValueOutsideItsRangeIsKeptWithAWarning)
{
    const ResolvedAssignment r = resolve("gain=150");
    // The value is not clamped to 100; the range is reported in the single warning instead.
    EXPECT_EQ(*r.value.asFloat(), 150.0f);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("0..100"), std::string::npos);
}

TEST_F(Assignments, ARangeEndTypedInDecimalsIsInsideTheRange)
{
    // 1.01 is not exact in binary: typed, it must meet the float maximum 1.01f, not miss
    // it by the double's extra digits.
    page->addSlider(L"Page1W_zoom", L"zoom", {}, L"", L"zoom", L"", 1.0f, 0.99f, 1.01f, 3, 3, 0.001f, 0.01f);
    // The float 1.01f is about 1.00999999, slightly below the double 1.01, so comparing the typed
    // text as a double would wrongly warn.
    EXPECT_TRUE(resolve("zoom=1.01").warnings.empty());
    // The lower end errs the other way: 0.99f is slightly above the double 0.99.
    EXPECT_TRUE(resolve("zoom=0.99").warnings.empty());
    // A value that is really outside must still warn, so the match at the ends cannot be a loose
    // tolerance.
    EXPECT_EQ(resolve("zoom=1.02").warnings.size(), 1u);
}
