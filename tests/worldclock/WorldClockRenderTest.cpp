// The world clock through lxhost: nothing drawn without a city, the time the hands show (rolling over to
// midnight, the sweep's part of a second, each city's signed offset, far into a long clip), the caption box's
// colour and place, and the clocks' spacing.
#include <algorithm>
#include <string>
#include <vector>

#include "WorldClockHost.h"

using namespace worldclocktest;
using namespace allplugins::worldclock;
using lxtest::assign;

namespace {
// Clock centre of the first city: ClockPos is in frame pixels, and the clock stands one world unit right of it.
constexpr float kPadX = 159, kPadY = 170;
constexpr double kCentreX = kPadX + 1, kCentreY = kPadY;
// Radii where only the hands cross the plain face: inside the hour marks, outside the cap. At 60 pixels the
// hour (84 long), minute (109) and second (136) hands all pass, at 95 only the minute and second hands.
constexpr double kAllHands = 60, kLongHands = 95;

// The plain look in its light variant: a light grey face under dark hands. City A alone, seconds stepping.
std::vector<std::string> plainLight(std::vector<std::string> more = {})
{
    std::vector<std::string> settings = {assign(kStyle, "0"), assign(kDarkFace, "false"),
                                         assign(kSweepSeconds, "false"), assign(kClockPosX, std::to_string(kPadX)),
                                         assign(kClockPosY, std::to_string(kPadY))};
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

std::string cityOn(int city) { return assign(kCities[city].shown, "true"); }
} // namespace

TEST(WorldClockRender, WithNoCityOnTheFrameStaysAsItCame)
{
    const WorldClockRun run = renderWorldClock({});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frameCount(), 1u);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(run.untouched(x, y)) << x << "," << y;
}

// 11:59:59 on frame 1; one second (25 frames) later every hand stands at 12.
TEST(WorldClockRender, OneSecondPastElevenFiftyNineFiftyNineShowsMidnight)
{
    const WorldClockRun run = renderWorldClock(
        plainLight({cityOn(0), "HH=11", "MM=59", "SS=59", assign(kSweepSeconds, "true")}), "1-26");
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frameCount(), 26u);
    // Frame 1: minute (59 / 60 + 59) x 6 = 359.9 degrees, second 59 x 6 = 354.
    EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kLongHands, 0), {359.9, 354.0}, 1.0));
    // Frame 26: hour, minute and second hands all at 0 degrees.
    EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kAllHands, 25), {0.0}, 1.0));
    EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kLongHands, 25), {0.0}, 1.0));
}

// Frame 13 at 25 frames a second is 12 / 25 s = 480 ms past the start: a sweeping second hand stands
// 0.48 x 6 = 2.88 degrees on, a stepping one on the whole second. The minute hand is kept out of the way at 90.
// With no stored switch the hand sweeps, although the page's switch shows off.
TEST(WorldClockRender, TheSweepingSecondHandShowsThePartOfASecond)
{
    struct Case {
        const char* sweep; // none: the switch never stored
        double second;
    };
    for (const Case& c : {Case{"true", 2.88}, Case{"false", 0.0}, Case{nullptr, 2.88}}) {
        std::vector<std::string> settings = plainLight({cityOn(0), "MM=15"});
        const std::string stepping = assign(kSweepSeconds, "false");
        settings.erase(std::remove(settings.begin(), settings.end(), stepping), settings.end());
        if (c.sweep)
            settings.push_back(assign(kSweepSeconds, c.sweep));
        const WorldClockRun run = renderWorldClock(settings, "13-13");
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kLongHands), {90.0, c.second}, 0.4))
            << "sweep " << (c.sweep ? c.sweep : "not stored");
    }
}

// From 12:00:00 each city turns the hands by its offset: a "-" city is behind, a "+" city ahead. Hour hand at
// (hours + minutes / 60) x 30 degrees, minute hand at minutes x 6, both taken off for "-"; the second hand at 0.
TEST(WorldClockRender, EachCityIsItsOffsetBehindOrAheadOfTheBaseTime)
{
    struct Case {
        const char* name;
        int city;
        std::vector<std::string> settings;
        std::vector<double> allHands;  // at kAllHands: hour, minute and second
        std::vector<double> longHands; // at kLongHands: minute and second
    };
    const Case cases[] = {
        // The page's New York, "-" 05:00: seven o'clock, not five.
        {"New York - 5:00", 1, {}, {210.0, 0.0}, {0.0}},
        {"Sydney + 10:00", 2, {}, {300.0, 0.0}, {0.0}},
        // Mumbai taken back 5:30: half past six.
        {"Mumbai - 5:30", 3, {"offsetDPN=2"}, {195.0, 180.0, 0.0}, {180.0, 0.0}},
        // Kathmandu's minute menu steps by 45: 5:45.
        {"Kathmandu + 5:45", 4, {}, {172.5, 270.0, 0.0}, {270.0, 0.0}},
        // 11:45 and half an hour: the surplus minutes move the hour hand on, to 12:15.
        {"London + 0:30 from 11:45", 0, {"HH=11", "MM=45", "offsetAMM=1"}, {7.5, 90.0, 0.0}, {90.0, 0.0}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> settings = {cityOn(c.city)};
        settings.insert(settings.end(), c.settings.begin(), c.settings.end());
        const WorldClockRun run = renderWorldClock(plainLight(settings));
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kAllHands), c.allHands, 1.5)) << c.name;
        EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kLongHands), c.longHands, 1.5)) << c.name;
    }
}

// Frame 3,000,001 is 3,000,000 / 25 = 120,000 s = 33 h 20 min on: 9:20:00, the sweeping second hand on the whole
// second (frame x 1000 no longer fits 32 bits there).
TEST(WorldClockRender, FramesFarIntoALongClipKeepTheirTime)
{
    const WorldClockRun run = renderWorldClock(plainLight({cityOn(0), assign(kSweepSeconds, "true")}),
                                               "3000001-3000001", {"--length", "3000001"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kAllHands), {280.0, 120.0, 0.0}, 1.0));
    EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kLongHands), {120.0, 0.0}, 1.0));
}

// A 29.97 timeline counts whole frames at 30: frame 30,001 is 30,000 / 30 = 1000 s = 16 min 40 s on, the sweeping
// second hand on the whole second (240 degrees), the minute hand at (40 / 60 + 16) x 6 = 100.
TEST(WorldClockRender, ATimelineAt2997CountsThirtyFramesASecond)
{
    const WorldClockRun run = renderWorldClock(plainLight({cityOn(0), assign(kSweepSeconds, "true")}), "30001-30001",
                                               {"--fps", "29.97", "--length", "30001"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(directionsAre(darkDirections(run, kCentreX, kCentreY, kLongHands), {100.0, 240.0}, 1.0));
}

namespace {
// A colour laid over the clip with alpha 0x7F: c x 127 / 255 + clip x 128 / 255.
Pixel overClip(double grey)
{
    const auto mix = [&](int clip) { return (grey * 127.0 + clip * 128.0) / 255.0; };
    return {mix(kBlue), mix(kGreen), mix(kRed)};
}

bool near(const std::uint8_t* p, const Pixel& expected)
{
    return std::abs(p[0] - expected.blue) <= 1.0 && std::abs(p[1] - expected.green) <= 1.0 &&
           std::abs(p[2] - expected.red) <= 1.0;
}

// The runs of box-coloured pixels along a row, as [first, last] pixel pairs.
std::vector<std::pair<int, int>> boxRuns(const WorldClockRun& run, int row, const Pixel& box)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < kWidth; ++x) {
        if (!near(run.at(x, row), box))
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

double middle(const std::pair<int, int>& run) { return (run.first + run.second + 1) / 2.0; }
} // namespace

// The caption box lies 155 pixels (at scale 1) below the clock centre, centred on the clock, in the variant's
// half-transparent colour, its text solid in the other one; a longer name gives a wider box.
TEST(WorldClockRender, TheCaptionBoxIsCentredUnderItsClockInTheVariantsColours)
{
    struct Case {
        const char* variant;
        std::vector<std::string> settings;
        double box, text; // grey levels
    };
    // No stored face switch draws the dark variant.
    const Case cases[] = {{"light", {assign(kDarkFace, "false")}, 0xED, 0x10}, {"dark", {}, 0x10, 0xED}};
    // Further right than the other tests, for the room a long name needs.
    constexpr float kWidePadX = 359;
    constexpr int kCentre = static_cast<int>(kWidePadX) + 1;
    const int top = static_cast<int>(kCentreY) + 155;
    for (const Case& c : cases) {
        std::vector<std::string> settings = {assign(kStyle, "0"), assign(kClockPosX, std::to_string(kWidePadX)),
                                             assign(kClockPosY, std::to_string(kPadY)), cityOn(0)};
        settings.insert(settings.end(), c.settings.begin(), c.settings.end());
        std::vector<std::string> wider = settings;
        wider.push_back("cityA=London Heathrow");
        const WorldClockRun run = renderWorldClock(settings);
        const WorldClockRun wide = renderWorldClock(wider);
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_EQ(wide.status, 0) << wide.log;

        const Pixel box = overClip(c.box);
        // The box's top edge runs through the middle of its first row.
        EXPECT_TRUE(run.untouched(kCentre, top - 1)) << c.variant;
        EXPECT_TRUE(near(run.at(kCentre, top + 1), box)) << c.variant;
        const auto runs = boxRuns(run, top + 2, box);
        ASSERT_EQ(runs.size(), 1u) << c.variant;
        EXPECT_NEAR(middle(runs[0]), kCentre, 1.0) << c.variant;
        const auto wideRuns = boxRuns(wide, top + 2, box);
        ASSERT_EQ(wideRuns.size(), 1u) << c.variant;
        EXPECT_NEAR(middle(wideRuns[0]), kCentre, 1.0) << c.variant;
        EXPECT_GT(wideRuns[0].second - wideRuns[0].first, runs[0].second - runs[0].first + 100) << c.variant;

        // The text is drawn solid inside the box.
        bool solidText = false;
        for (int y = top; y < top + 60 && !solidText; ++y)
            for (int x = runs[0].first; x <= runs[0].second && !solidText; ++x)
                solidText = near(run.at(x, y), {c.text, c.text, c.text});
        EXPECT_TRUE(solidText) << c.variant;
    }
}

// Shown clocks stand side by side from the pad to the right, (300 + gap) x scale pixels apart, whichever cities
// are on; the caption line is 155 x scale pixels below the pad.
TEST(WorldClockRender, ShownClocksStandOneStepApart)
{
    struct Case {
        std::vector<int> cities;
        const wchar_t* size;
        const wchar_t* gap;
        double scale, step;
    };
    const Case cases[] = {
        {{0, 1}, kSizeKeys[0], kGapKeys[0], 1.0, 310.0},
        {{1, 3}, kSizeKeys[0], kGapKeys[0], 1.0, 310.0}, // B at the pad, D one step right
        {{0, 1}, kSizeKeys[2], kGapKeys[1], 0.5, 175.0},
        {{0, 1}, kSizeKeys[3], kGapKeys[3], 0.25, 112.5},
    };
    const Pixel box = overClip(0xED);
    for (const Case& c : cases) {
        std::vector<std::string> settings = {assign(c.size, "true"), assign(c.gap, "true")};
        for (int city : c.cities)
            settings.push_back(cityOn(city));
        const WorldClockRun run = renderWorldClock(plainLight(settings));
        ASSERT_EQ(run.status, 0) << run.log;
        const int row = static_cast<int>(kPadY + 155.0 * c.scale) + 2;
        const auto runs = boxRuns(run, row, box);
        ASSERT_EQ(runs.size(), 2u) << "scale " << c.scale;
        EXPECT_NEAR(middle(runs[0]), kPadX + c.scale, 1.0) << "scale " << c.scale;
        EXPECT_NEAR(middle(runs[1]) - middle(runs[0]), c.step, 1.0) << "scale " << c.scale;
    }
}

// Each look comes as a light and a dark variant. Only the plain and classic looks have pictures of their own for
// the dark one; the others draw the same clock in both, their captions alone changing colour.
TEST(WorldClockRender, OnlyThePlainAndClassicLooksHaveDarkPicturesOfTheirOwn)
{
    const auto clockPixels = [](const WorldClockRun& run) {
        std::vector<std::uint8_t> pixels;
        for (int y = static_cast<int>(kCentreY) - 150; y <= static_cast<int>(kCentreY) + 150; ++y)
            pixels.insert(pixels.end(), run.at(static_cast<int>(kCentreX) - 150, y),
                          run.at(static_cast<int>(kCentreX) + 151, y));
        return pixels;
    };
    for (int style = 0; style < 6; ++style) {
        std::vector<std::string> settings = plainLight({cityOn(0), "HH=4", "MM=10"});
        settings.push_back(assign(kStyle, std::to_string(style)));
        std::vector<std::string> dark = settings;
        dark.push_back(assign(kDarkFace, "true"));
        const WorldClockRun lightRun = renderWorldClock(settings);
        const WorldClockRun darkRun = renderWorldClock(dark);
        ASSERT_EQ(lightRun.status, 0) << lightRun.log;
        ASSERT_EQ(darkRun.status, 0) << darkRun.log;
        EXPECT_EQ(clockPixels(lightRun) == clockPixels(darkRun), style >= 2) << "look " << style;
        EXPECT_NE(lightRun.frames, darkRun.frames) << "look " << style; // the captions
    }
}

// A caption holds 55 characters: a longer name is cut there.
TEST(WorldClockRender, ACaptionShowsItsFirstFiftyFiveCharacters)
{
    const std::string first55 = "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogog"; // 55 letters
    ASSERT_EQ(first55.size(), 55u);
    const auto render = [](const std::string& name) {
        return renderWorldClock(plainLight({cityOn(0), "size4=true", "cityA=" + name}));
    };
    const WorldClockRun exact = render(first55);
    const WorldClockRun longer = render(first55 + " town");
    ASSERT_EQ(exact.status, 0) << exact.log;
    ASSERT_EQ(longer.status, 0) << longer.log;
    EXPECT_EQ(exact.frames, longer.frames);
    EXPECT_NE(exact.frames, render(first55.substr(0, 54)).frames);
}
