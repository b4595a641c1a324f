// The counter's display text: the number in each format, padded, between the pieces of the user's text around
// its "~".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CounterFrame.h"
#include "CounterText.h"

using lxtest::CounterFrame;

namespace {

enum class Format { Plain, Thousands, Decimal, Both };

struct NumberCase {
    const wchar_t* text;
    float counter;
    Format format;
    float pad;
    const wchar_t* expected;
};

std::wstring displayText(const NumberCase& c)
{
    CounterFrame frame(64, 64);
    frame.params->putString(L"Text", c.text);
    frame.params->putFloat(L"Counter", c.counter);
    frame.params->putFloat(L"padNumbers", c.pad);
    frame.params->putBool(L"noFormat", c.format == Format::Plain);
    frame.params->putBool(L"thousands", c.format == Format::Thousands || c.format == Format::Both);
    frame.params->putBool(L"decimalPoint", c.format == Format::Decimal || c.format == Format::Both);
    return frame.renderer()->buildCounterText();
}

} // namespace

TEST(CounterText, NumberFormatsPaddingAndPieces)
{
    const NumberCase cases[] = {
        // Thousands, with the fraction of the value dropped and padding to six characters.
        {L"$~ profit", 1234.9f, Format::Thousands, 6, L" $ 1,234 profit "},
        {L"~", 999, Format::Thousands, 0, L" 999 "},
        {L"~", 1000, Format::Thousands, 0, L" 1,000 "},
        {L"~", 123456, Format::Thousands, 0, L" 123,456 "},
        {L"~", 9575000, Format::Thousands, 0, L" 9,575,000 "},
        // Hundredths with a point; below 10 the value shows without one, 10 without a leading zero.
        {L"~", 12345, Format::Decimal, 0, L" 123.45 "},
        {L"~", 1234567, Format::Decimal, 0, L" 12,345.67 "},
        {L"~", 100, Format::Decimal, 0, L" 1.00 "},
        {L"~", 10, Format::Decimal, 0, L" .10 "},
        {L"~", 5, Format::Decimal, 0, L" 5 "},
        // Thousands win over the decimal point; plain digits stay plain.
        {L"~", 12345, Format::Both, 0, L" 12,345 "},
        {L"~", 1234567, Format::Plain, 0, L" 1234567 "},
        // Negative values keep their sign and are never grouped.
        {L"~", -5.7f, Format::Thousands, 0, L" -5 "},
        {L"~", -5000, Format::Thousands, 0, L" -5000 "},
        {L"~", -12345, Format::Decimal, 0, L" -12345 "},
        // Padding: to the width, never cutting, the width truncated.
        {L"~", 1000, Format::Thousands, 8, L"    1,000 "},
        {L"~", 1000, Format::Thousands, 3, L" 1,000 "},
        {L"~", 42, Format::Plain, 5.9f, L"    42 "},
        {L"~", 42, Format::Plain, -4, L" 42 "},
        // A stored width beyond the page's 12 pads to 12, however large.
        {L"~", 42, Format::Plain, 13, L"           42 "},
        {L"~", 42, Format::Plain, 1e9f, L"           42 "},
        {L"~", 42, Format::Plain, 1e30f, L"           42 "},
        // Pieces: a lone tilde, a third piece dropped, a run of tildes as one separator.
        {L"~", 7, Format::Plain, 0, L" 7 "},
        {L"a~b~c", 7, Format::Plain, 0, L" a7b"},
        {L"a~~b", 7, Format::Plain, 0, L" a7b "},
        // Beyond 32 bits: the page allows up to 1e15, which a float holds as 999999986991104.
        {L"~", 3e9f, Format::Thousands, 0, L" 3,000,000,000 "},
        {L"~", 1e15f, Format::Thousands, 0, L" 999,999,986,991,104 "},
        {L"~", 1e15f, Format::Plain, 0, L" 999999986991104 "},
        {L"~", 1e15f, Format::Decimal, 0, L" 9,999,999,869,911.04 "},
        // A value that is not a number shows 0; one past 64 bits stops at the largest.
        {L"~", std::nanf(""), Format::Thousands, 0, L" 0 "},
        {L"~", 1e30f, Format::Thousands, 0, L" 9,223,372,036,854,775,807 "},
        // Without a tilde the text is the error text.
        {L"profit", 5, Format::Plain, 0, L"error: no ~ in source string"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(displayText(c), c.expected) << c.text << " " << c.counter;
}

TEST(CounterText, TextThatTheHostDoesNotHoldIsAPoundSignBeforeTheNumber)
{
    torvane::cPtr<lxtest::FakeParameterSet> empty(new lxtest::FakeParameterSet());
    empty->putFloat(L"Counter", 12);
    allplugins::CounterRenderer renderer;
    renderer.setParameters(empty);
    // No padding parameter either: six characters.
    EXPECT_EQ(renderer.buildCounterText(), L" \u00a3    12 ");
}

TEST(CounterText, GroupingAndPaddingHelpers)
{
    using allplugins::groupDigits;
    using allplugins::padLeft;
    EXPECT_EQ(groupDigits(L"1", false), L"1");
    EXPECT_EQ(groupDigits(L"12", false), L"12");
    EXPECT_EQ(groupDigits(L"1234", false), L"1,234");
    EXPECT_EQ(groupDigits(L"12345678", false), L"12,345,678");
    EXPECT_EQ(groupDigits(L"12", true), L".12");
    EXPECT_EQ(groupDigits(L"123456", true), L"1,234.56");
    EXPECT_EQ(padLeft(L"abc", 5), L"  abc");
    EXPECT_EQ(padLeft(L"abc", 3), L"abc");
    EXPECT_EQ(padLeft(L"", 2), L"  ");
}
