/*
 * Checks the free helpers for text, files, colours, clock text and the s-curve against inputs
 * whose results are known exactly. Where a result depends on surrounding state, the test sets that
 * state up itself: CommaNumbersLocale changes the calling thread's number format, the date test
 * pins the time zone, and the s-curve test captures the log through a ScopedFakeService. Functions
 * with many edge cases are driven from tables of cases.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "FakeService.h"
#include "helpers/ColourHelpers.h"
#include "helpers/FileHelpers.h"
#include "helpers/SCurve.h"
#include "helpers/TextFormat.h"
#include "helpers/TimeText.h"
#include "TemporaryFolder.h"

#include <locale.h>

using namespace allplugins;
using torvane::cTimeCode;

TEST(SplitLines, DropsEmptyRunsAndEdgeDelimiters)
{
    struct Case {
        std::wstring text;
        std::wstring delimiters;
        StringList pieces;
    };
    const Case cases[] = {
        {L";;a;b;;", L";", {L"a", L"b"}},        {L"plain", L";", {L"plain"}}, {L"", L";", {}}, {L";;;", L";", {}},
        {L"a\nb,c", L"\n,", {L"a", L"b", L"c"}},
    };
    for (const Case& c : cases) {
        // The piece already in the list shows that splitLines appends and does not clear.
        StringList pieces{L"kept"};
        splitLines(c.text, pieces, c.delimiters);
        StringList expected{L"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(FormatToBuffer, CutsToTheArrayAndNeverOverruns)
{
    // The guard lies directly behind the buffer, so a write past the eighth character would change
    // it.
    struct Guarded {
        wchar_t buffer[8];
        wchar_t guard[4];
    } g;
    std::wmemset(g.guard, L'#', 4);
    int written = formatToBuffer(g.buffer, L"%ls-%d", L"abcdef", 12345);
    // The full text, abcdef-12345, has 12 characters; seven and the terminating zero fill the
    // array, and the result counts what was written, not what was needed.
    EXPECT_EQ(written, 7);
    EXPECT_EQ(std::wstring(g.buffer), L"abcdef-");
    EXPECT_EQ(std::wstring(g.guard, 4), L"####");

    wchar_t fits[16];
    EXPECT_EQ(formatToBuffer(fits, L"%02d:%ls", 5, L"x"), 4);
    EXPECT_EQ(std::wstring(fits), L"05:x");
}

// A locale that writes 6.666 as "6,7" and groups thousands with points, compiled into a
// folder of the test's own (no such locale need be installed); the calling thread uses it
// while the object lives. Empty when the system cannot compile it.
class CommaNumbersLocale {
public:
    // A failure at any step leaves m_Locale null, which the bool conversion reports and the
    // destructor respects.
    CommaNumbersLocale()
    {
        const std::string source = m_Folder / "comma";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // localedef reads it.
        std::ofstream(source) << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
        // The -c option makes localedef write its output despite warnings, which a source defining
        // only LC_NUMERIC can cause.
        const std::string compile = "localedef -c -i '" + source + "' -f ANSI_X3.4-1968 '" + (m_Folder / "xx_XX") +
                                    "' > /dev/null 2>&1";
        // This catches only a shell that could not be started; a failed compilation shows up as a
        // null result from newlocale.
        if (std::system(compile.c_str()) == -1)
            return;
        ::setenv("LOCPATH", m_Folder.path().c_str(), 1);
        // LOCPATH has to be set during this call for the folder to be searched. With a null base,
        // the categories outside the mask come from the C locale.
        m_Locale = newlocale(LC_NUMERIC_MASK, "xx_XX", static_cast<locale_t>(nullptr));
        ::unsetenv("LOCPATH");
        if (m_Locale != static_cast<locale_t>(nullptr))
            m_Previous = uselocale(m_Locale);
    }
    ~CommaNumbersLocale()
    {
        if (m_Locale == static_cast<locale_t>(nullptr))
            return;
        // The previous locale goes back first, because a locale must not be freed while a thread
        // still uses it.
        uselocale(m_Previous);
        freelocale(m_Locale);
    }
    explicit operator bool() const { return m_Locale != static_cast<locale_t>(nullptr); }

private:
    // As a member, the folder exists before the constructor body writes into it and is destroyed
    // only after the destructor body has freed the locale.
    lxtest::TemporaryFolder m_Folder{"lumivex-locale"};
    locale_t m_Locale = static_cast<locale_t>(nullptr);
    locale_t m_Previous = static_cast<locale_t>(nullptr);
};

TEST(FormatToBuffer, WritesNumbersAsTheCLocaleWhateverTheThreadsLocale)
{
    const CommaNumbersLocale comma;
    if (!comma)
        GTEST_SKIP() << "localedef could not compile a locale with a decimal comma";
    wchar_t text[64];
    // The locale is in force: the C library's own formatting writes commas.
    std::swprintf(text, 64, L"%3.1f %'d", 6.666, 1234567);
    // Without this precondition the checks below would pass even if formatToBuffer simply followed
    // the thread's locale.
    ASSERT_EQ(std::wstring(text), L"6,7 1.234.567");

    // 100 / 15 is 6.666..., rounded to 6.7; 19 characters of text and the four of "6.7%" make 23.
    EXPECT_EQ(formatToBuffer(text, L"perceived SloMo is %3.1f%%", 100.0 / 15.0), 23);
    EXPECT_EQ(std::wstring(text), L"perceived SloMo is 6.7%");
    // The C locale has no thousands separator, so the apostrophe flag groups nothing here.
    formatToBuffer(text, L"%f|%'d|%ls", 0.259259, 1234567, L"\u00e9t\u00e9");
    EXPECT_EQ(std::wstring(text), L"0.259259|1234567|\u00e9t\u00e9");
    // The thread's locale is its own again afterwards.
    std::swprintf(text, 64, L"%3.1f", 6.666);
    EXPECT_EQ(std::wstring(text), L"6,7");
}

TEST(NarrowToWide, ConvertsUtf8AndHonoursCapacity)
{
    wchar_t out[8];
    narrowToWide("caf\xc3\xa9", out);
    EXPECT_EQ(std::wstring(out), L"caf\u00e9");
    // Capacity and result both count the terminating zero: "abc" needs exactly 4, while "abcd"
    // would need 5 and gives 0.
    EXPECT_EQ(narrowToWideN("abc", out, 4), 4);
    EXPECT_EQ(narrowToWideN("abcd", out, 4), 0);
}

TEST(ReadWholeFile, AddsATerminatingZeroAndReportsMissingFiles)
{
    const std::string path = testing::TempDir() + "lx_empty_file";
    {
        std::ofstream(path, std::ios::binary);
    }
    // A nonzero start proves that the size is written even for an empty file.
    size_t size = 99;
    auto empty = readWholeFile(widen(path), &size);
    ASSERT_TRUE(empty);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(empty[0], '\0');

    const std::string binary = testing::TempDir() + "lx_binary_file";
    {
        std::ofstream out(binary, std::ios::binary);
        // The explicit length is needed because the zero in the middle would end a C string.
        out.write("a\0b", 3);
    }
    auto bytes = readWholeFile(widen(binary), &size);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(bytes[1], '\0');
    EXPECT_EQ(bytes[2], 'b');
    // One past the three bytes counted in size: the terminator is extra and not included there.
    EXPECT_EQ(bytes[3], '\0');

    EXPECT_FALSE(readWholeFile(L"/nonexistent/lx/file"));
    std::remove(path.c_str());
    std::remove(binary.c_str());
}

TEST(ColourConversion, ClampsThenTruncates)
{
    unsigned char r, g, b, a;
    // 0.999 x 255 is 254.745, which gives 254, so nothing is rounded up.
    colourToRGBABytes(torvane::cColour(1.5f, -0.2f, 0.999f, 1.0f), r, g, b, a);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 254);
    EXPECT_EQ(a, 255);
    colourToRGBBytes(torvane::cColour(0.5f, 0.25f, 0.0f), r, g, b);
    EXPECT_EQ(r, 127); // 127.5 truncated
    EXPECT_EQ(g, 63);  // 63.75 truncated
    float fr, fg, fb, fa;
    // The float form clamps to 0..1 as well but does not scale, so 0.25 comes back unchanged.
    colourToRGBAFloats(torvane::cColour(2.0f, 0.5f, -1.0f, 0.25f), fr, fg, fb, fa);
    EXPECT_FLOAT_EQ(fr, 1.0f);
    EXPECT_FLOAT_EQ(fg, 0.5f);
    EXPECT_FLOAT_EQ(fb, 0.0f);
    EXPECT_FLOAT_EQ(fa, 0.25f);
}

TEST(TimeCodeText, PartsAndTwelveHourClock)
{
    struct Case {
        int h, m, s, f;
        // The switches run from frames up to hours, the reverse of the text, in the order
        // timeCodeText takes them.
        bool twelve, frames, seconds, minutes, hours;
        const wchar_t* text;
    };
    // On the twelve-hour clock 13 becomes 01 pm, but midnight stays 00 and does not become 12.
    // Leaving out the hours keeps the colon before the minutes.
    const Case cases[] = {
        {13, 5, 9, 12, true, true, true, true, true, L"01:05:09:12 pm"},
        {12, 0, 0, 0, true, true, true, true, true, L"12:00:00:00 pm"},
        {0, 30, 0, 0, true, true, true, true, true, L"00:30:00:00 am"},
        {13, 5, 9, 12, false, false, true, true, false, L":05:09"},
        {13, 5, 9, 12, false, true, true, true, true, L"13:05:09:12"},
        {23, 59, 0, 0, true, false, false, true, true, L"11:59 pm"},
    };
    for (const Case& c : cases) {
        cTimeCode tc(c.h, c.m, c.s, c.f, torvane::kFps25, false);
        EXPECT_EQ(timeCodeText(tc, c.twelve, c.frames, c.seconds, c.minutes, c.hours), c.text);
    }
}

TEST(DateTimeText, FormatsAPinnedMomentInThePinnedZone)
{
    const char* oldTz = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv; oldTz is later
    // only tested for null, to tell an unset TZ from an empty one.
    std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // The C locale fixes the English day and month names expected below.
    std::setlocale(LC_TIME, "C");
    const std::time_t moment = 1435440660; // 2015-06-27 21:31:00 UTC
    EXPECT_EQ(dateTimeTextAt(1, moment), L"Sat Jun 27 21:31:00 2015");
    EXPECT_EQ(dateTimeTextAt(2, moment), L"27:06:2015.21:31:00");
    EXPECT_EQ(dateTimeTextAt(3, moment), L"06-27-2015");
    EXPECT_EQ(dateTimeTextAt(4, moment), L"Jun-27-2015");
    EXPECT_EQ(dateTimeTextAt(7, moment), L"");
    // Form 0 yields no text, so this call gives a fixed result although no moment is passed.
    EXPECT_EQ(dateTimeText(0), L"");
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(SCurve, SmoothStepAndItsLogLine)
{
    lxtest::ScopedFakeService service;
    EXPECT_FLOAT_EQ(sCurve(0.0f, 4.0f), 0.0f);
    // With x = 2/4 the curve x * x * (3 - 2x) gives 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(sCurve(2.0f, 4.0f), 0.5f);
    EXPECT_FLOAT_EQ(sCurve(1.0f, 4.0f), 0.15625f); // 1/16 * 2.5
    EXPECT_FLOAT_EQ(sCurve(4.0f, 4.0f), 1.0f);
    auto lines = service->info();
    // Each of the four calls logs one line, so lines[1] belongs to the second call, whose result
    // was 0.5.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find(L"sCurve result 0.500000"), std::wstring::npos);
}
