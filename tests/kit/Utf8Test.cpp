/*
 * Checks conversion between wide strings and UTF-8 for characters of one to four bytes, and that
 * invalid input is replaced rather than refused.
 */
#include <gtest/gtest.h>

#include "torvane/Utf8.h"

using torvane::fromUtf8;
using torvane::toUtf8;

TEST(Utf8, RoundTripsEveryPlane)
{
    const std::wstring text = L"A\u00e9\u20ac\U0001F3AC";
    const std::string bytes = toUtf8(text);
    EXPECT_EQ(bytes, "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xac");
    EXPECT_EQ(fromUtf8(bytes), text);
}

TEST(Utf8, InvalidBytesBecomeReplacementOrLatin1)
{
    // A lone Latin-1 e-acute, a cut-short sequence at the end.
    EXPECT_EQ(fromUtf8("caf\xe9"), L"caf\uFFFD");
    EXPECT_EQ(fromUtf8("caf\xe9", true), L"caf\u00e9");
    // Each byte of the unfinished sequence gives its own U+FFFD.
    EXPECT_EQ(fromUtf8("ab\xe2\x82"), L"ab\uFFFD\uFFFD");
    // A lone surrogate has no UTF-8 form and is written as U+FFFD.
    EXPECT_EQ(toUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
}
