// The time-code burn-in's texts: the clip details' rate for each rate and flag, their in, out and duration in both
// forms, a long clip name cut so that the block still shows whole; the timeline caption's forms.
#include <gtest/gtest.h>

#include <string>

#include "TimecodeCaptions.h"
#include "helpers/TextFormat.h"

using namespace allplugins;
using torvane::cTimeCode;

namespace {
timecode::ClipDetails details(float rate)
{
    return {.name = L"A001_C002",
            .width = 1920,
            .height = 1080,
            .rate = rate,
            .progressive = true,
            .frameNumbers = false,
            .lastFrame = 100,
            .start = cTimeCode(10, 0, 0, 0, torvane::kFps25, false),
            .length = cTimeCode(100, torvane::kFps25, false)};
}
} // namespace

TEST(TimecodeTexts, TheRateIsShownWithTwoDecimals)
{
    struct Case {
        float rate;
        const wchar_t* text;
    };
    const Case cases[] = {{23.98f, L" 23.98fps "}, {29.97f, L" 29.97fps "}, {25.0f, L" 25.00fps "},
                          {60.0f, L" 60.00fps "},  {24.0f, L" 24.00fps "},  {50.0f, L" 50.00fps "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        const std::wstring text = timecode::clipDetailsText(details(c.rate));
        EXPECT_NE(text.find(std::wstring(L"1920 x 1080 ") + c.text + L"progressive \n"), std::wstring::npos)
            << toUtf8(text);
    }
}

TEST(TimecodeTexts, InOutAndDurationInBothForms)
{
    timecode::ClipDetails d = details(25.0f);
    EXPECT_EQ(timecode::clipDetailsText(d), L"\"A001_C002\" \n1920 x 1080  25.00fps progressive \n"
                                            L"in 10:00:00:00     out 10:00:03:24 \nduration <00:00:04:00> ");
    // A start of 250 frames after midnight and 100 as the last frame: in 251, out 351 (one past the clip's last
    // frame, as stored projects show it), duration 100.
    d.frameNumbers = true;
    d.progressive = false;
    d.start = cTimeCode(250, torvane::kFps25, false);
    EXPECT_EQ(timecode::clipDetailsText(d), L"\"A001_C002\" \n1920 x 1080  25.00fps interlaced /PsF \n"
                                            L"in:251     out:351 \n duration <100> ");
}

TEST(TimecodeTexts, ALongClipNameIsCutSoThatTheBlockStaysWhole)
{
    timecode::ClipDetails d = details(25.0f);
    d.name = std::wstring(300, L'n');
    const std::wstring text = timecode::clipDetailsText(d);
    EXPECT_EQ(text.size(), 254u);
    EXPECT_EQ(text.substr(text.size() - 24), L"\nduration <00:00:04:00> ");
    // A name with a per cent sign is a name, not a format.
    d.name = L"%s%n%d";
    EXPECT_EQ(timecode::clipDetailsText(d).substr(0, 11), L"\"%s%n%d\" \n1");
}

TEST(TimecodeTexts, TheTimelineCaptionForms)
{
    const cTimeCode destination(0, 1, 0, 2, torvane::kFps30, true);
    EXPECT_EQ(timecode::timelineCaption(destination, false, false, 7), L"DST. 00:01:00;02");
    EXPECT_EQ(timecode::timelineCaption(destination, true, false, 7), L"Frame Num. 000007  ");
    EXPECT_EQ(timecode::timelineCaption(destination, true, false, 1234567), L"Frame Num. 1234567  ");
    EXPECT_EQ(timecode::timelineCaption(destination, false, true, 35), L"feet & frames 2+03");
    EXPECT_EQ(timecode::timelineCaption(destination, true, true, 16), L"feet & frames 1+00");
    EXPECT_EQ(timecode::sourceCaption(destination), L"SRC. 00:01:00;02");
}
