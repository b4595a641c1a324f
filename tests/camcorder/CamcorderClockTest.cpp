// The viewfinder's clock through lxhost: the text each style and hour form shows at a frame, compared pixel for
// pixel with the same text drawn here at the clock's place (a shadow a pixel down and right, then the face), and
// the rate the clock counts at when the host's rate is missing or no rate at all.
#include <string>
#include <vector>

#include "CamcorderRun.h"
#include "helpers/FontHelpers.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Brush.h"
#include "lx2d/Font.h"
#include "lx2d/Graphics.h"

using namespace camcordertest;
using lxtest::assign;

namespace {
// At the page's bracket settings the clock's origin is the end of the lower-left bracket's arm:
// (240 - 192 + 24.576, 135 + 108); opacity 75 gives alpha 191.
constexpr float kClockX = 72.576f, kClockY = 243.0f;
constexpr std::uint32_t kAlpha = 191;
// Right of the bracket's outline (it ends at x = 48 + 24 + 2), down to the frame's bottom, left of the centre:
// the clock's text and nothing else of the viewfinder lies there.
constexpr int kRegionX = 75, kRegionY = 200, kRegionW = 165, kRegionH = kHeight - 200;

// A white frame with the text drawn as the clock should draw it.
std::vector<std::uint8_t> expectedClock(const std::wstring& text)
{
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4, 255);
    lx2d::Bitmap bitmap(kWidth, kHeight, kWidth * 4, lx2d::PixelFormat32bppARGB, pixels.data());
    lx2d::Graphics graphics(&bitmap);
    graphics.SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);
    const lx2d::Font font(allplugins::defaultFontName().c_str(), kWidth / 30.0f, lx2d::FontStyleBold, lx2d::UnitPixel);
    const lx2d::SolidBrush shadow(lx2d::Color(kAlpha << 24));
    const lx2d::SolidBrush face(lx2d::Color(kAlpha << 24 | 0xEDEDEDu));
    graphics.DrawString(text.c_str(), -1, &font, lx2d::PointF(kClockX + 1, kClockY + 1), &shadow);
    graphics.DrawString(text.c_str(), -1, &font, lx2d::PointF(kClockX, kClockY), &face);
    return pixels;
}

std::vector<std::uint8_t> clockRegion(const std::vector<std::uint8_t>& frame)
{
    CamcorderRun whole;
    whole.frames = frame;
    return whole.region(kRegionX, kRegionY, kRegionW, kRegionH);
}

struct ClockCase {
    const char* name;
    std::vector<std::string> settings;
    std::string frame;
    std::wstring text;
    std::vector<std::string> more{};
};

void expectClock(const ClockCase& c)
{
    SCOPED_TRACE(c.name);
    std::vector<std::string> more = c.more;
    more.insert(more.end(), {"--length", "200"}); // frames past the default clip's 100
    const CamcorderRun run = renderCamcorder({.settings = c.settings, .frames = c.frame, .more = more});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frameCount(), 1u);
    const std::vector<std::uint8_t> seen = run.region(kRegionX, kRegionY, kRegionW, kRegionH);
    const std::vector<std::uint8_t> expected = clockRegion(expectedClock(c.text));
    ASSERT_TRUE(expected != clockRegion(expectedClock(L""))); // the text shows in the region compared
    EXPECT_TRUE(seen == expected);
}

std::vector<std::string> clockAt(const char* style, const char* twelveHour, const char* hh, const char* mm,
                                 const char* ss)
{
    return {assign(camcorder::kStyle, style), assign(camcorder::kIs24Hour, twelveHour), assign(camcorder::kHours, hh),
            assign(camcorder::kMinutes, mm), assign(camcorder::kSeconds, ss)};
}
} // namespace

// The clock runs from HH:MM:SS by the frame number at the clip's 25 frames a second (frame 1 is 1/25 s in).
TEST(CamcorderClock, ShowsTheTimeOfTheFrameInEachStyleAndHourForm)
{
    const ClockCase cases[] = {
        {"24-hour, a leading zero as a space", clockAt("0", "0", "9", "59", "55"), "1", L" 9:59"},
        {"five seconds on", clockAt("0", "0", "9", "59", "55"), "125", L"10:00"},
        {"the page's 12-hour form", clockAt("0", "1", "9", "59", "55"), "1", L" 9:59 am"},
        {"seconds in style 1, the afternoon less 12", clockAt("1", "1", "14", "5", "7"), "1", L" 2:05:07 pm"},
        {"the midnight hour stays 0", clockAt("0", "1", "0", "15", "0"), "1", L" 0:15 am"},
        {"noon is pm", clockAt("2", "1", "12", "30", "0"), "1", L"12:30 pm"},
    };
    for (const ClockCase& c : cases)
        expectClock(c);
}

// The start offset's 90000 frames (one hour at 25) count as int(90000 x 25 / 29.97) = 75075 frames at the clock's
// rate, 50:03; from 9:59:55 that is 10:49:58.
TEST(CamcorderClock, AddsTheStartOffsetAsTheViewfinderCountsIt)
{
    std::vector<std::string> settings = clockAt("0", "0", "9", "59", "55");
    settings.push_back(assign(camcorder::kTimeCodeStart, "01:00:00:00"));
    expectClock({"one hour", settings, "1", L"10:49"});
}

// The host's rate when it is a time-code rate; else the plug-in's own (the clip's) rate; else 25. At 9:59:55 a
// clock at 30 frames a second shows 9:59 on frame 130 (4.3 s on), one at 25 shows 10:00 (5.2 s on), and one that
// took the rate 0 or 7 as it came would count whole seconds or run wild.
TEST(CamcorderClock, CountsAtTheClipsRateWhenTheHostsIsNoRate)
{
    const std::vector<std::string> base = clockAt("0", "0", "9", "59", "55");
    const auto with = [&](const char* rate) {
        std::vector<std::string> s = base;
        s.push_back(assign(camcorder::kHostFps, rate));
        return s;
    };
    const ClockCase cases[] = {
        {"the host's 30", with("30"), "130", L" 9:59"},
        {"the host's 25", with("25"), "130", L"10:00"},
        {"0 on a 30 clip", with("0"), "130", L" 9:59", {"--fps", "30"}},
        {"7 on a 30 clip", with("7"), "130", L" 9:59", {"--fps", "30"}},
        {"0 on a 25 clip", with("0"), "130", L"10:00"},
        {"not a number", with("nan"), "130", L"10:00"},
    };
    for (const ClockCase& c : cases)
        expectClock(c);
}
