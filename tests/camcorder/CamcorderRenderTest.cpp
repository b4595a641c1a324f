// The viewfinder through lxhost: the corner brackets and their outline pixel for pixel on a white picture, the
// opacity, the REC panel's pulse, the lamp's and the tape symbol's blinking, and the width line of every frame.
#include <set>
#include <string>
#include <vector>

#include "CamcorderRun.h"

using namespace camcordertest;
using lxtest::assign;

namespace {
constexpr int kBracketGrey = 0xB9;

// One bracket's corner and the directions its arms run in.
struct Corner {
    const char* name;
    int x, y, sx, sy;
};
constexpr Corner kCorners[] = {{"top left", kLeft, kTop, 1, 1},
                               {"top right", kRight, kTop, -1, 1},
                               {"bottom right", kRight, kBottom, -1, -1},
                               {"bottom left", kLeft, kBottom, 1, -1}};

// A straight-alpha colour over an opaque grey, rounded to the nearest level.
int over(int colour, int alpha, int under) { return (colour * alpha + under * (255 - alpha) + 127) / 255; }

// Checks one bracket: its two arms in grey, the outline ring beyond their ends and beside them, and the picture
// untouched inside the L and beyond the outline.
void expectBracket(const CamcorderRun& run, const Corner& c, Pixel bracket, Pixel outline)
{
    SCOPED_TRACE(c.name);
    const Pixel white = grey(255);
    EXPECT_EQ(run.at(c.x, c.y), bracket);                     // the corner itself
    EXPECT_EQ(run.at(c.x + c.sx * (kArm - 1), c.y), bracket); // near the end of the horizontal arm
    EXPECT_EQ(run.at(c.x, c.y + c.sy * (kArm - 1)), bracket); // near the end of the vertical arm
    EXPECT_EQ(run.at(c.x - c.sx * (kHalf - 1), c.y - c.sy * (kHalf - 1)), bracket); // the outer corner, inside
    EXPECT_EQ(run.at(c.x + c.sx * (kArm + 1), c.y), outline);                       // beyond the horizontal arm's end
    EXPECT_EQ(run.at(c.x, c.y - c.sy * (kHalf + 1)), outline);                      // along the outer edge
    EXPECT_EQ(run.at(c.x - c.sx * (kHalf + 1), c.y + c.sy * kArm / 2), outline);
    EXPECT_EQ(run.at(c.x + c.sx * (kHalf + 4), c.y + c.sy * (kHalf + 4)), white); // in the L's crook
    EXPECT_EQ(run.at(c.x, c.y + c.sy * (kArm + 4)), white);                       // beyond the vertical arm's outline
    EXPECT_EQ(run.at(c.x - c.sx * (kHalf + 4), c.y), white);                      // outside the outer edge
}
} // namespace

// Opacity is alpha = opacity x 2.55, truncated; the outline is black at half that alpha, the bracket grey B9 over
// it. No smoothing: every pixel inside is the exact blend, every pixel outside keeps the picture.
TEST(CamcorderRender, BracketsAndOutlineAreExactGreysAtTheOpacity)
{
    struct Case {
        const char* opacity;
        int alpha;
    };
    const Case cases[] = {{"100", 255}, {"75", 191}, {"50", 127}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("opacity ") + k.opacity);
        const CamcorderRun run = renderCamcorder({.settings = {assign(camcorder::kOpacity, k.opacity)}});
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_EQ(run.frameCount(), 1u);
        const int outline = over(0, k.alpha / 2, 255);
        const int bracket = over(kBracketGrey, k.alpha, outline);
        for (const Corner& c : kCorners)
            expectBracket(run, c, grey(bracket), grey(outline));
    }
}

// Spread 0 puts all four brackets on the centre: their arms form a cross of grey there.
TEST(CamcorderRender, NoSpreadPutsEveryBracketOnTheCentre)
{
    const CamcorderRun run = renderCamcorder(
        {.settings = {assign(camcorder::kSpread, "0"), assign(camcorder::kOpacity, "100")}});
    ASSERT_EQ(run.status, 0) << run.log;
    const int cx = kWidth / 2, cy = kHeight / 2;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {cx, cy}, {cx + kArm - 1, cy}, {cx - kArm + 1, cy}, {cx, cy + kArm - 1}, {cx, cy - kArm + 1}})
        EXPECT_EQ(run.at(x, y), grey(kBracketGrey)) << x << "," << y;
    EXPECT_EQ(run.at(kLeft, kTop), grey(255));
}

// Opacity 0 hides everything, the pictures of the REC light included, whatever is switched on.
TEST(CamcorderRender, NoOpacityLeavesThePictureAsItCame)
{
    for (const char* style : {"0", "1"}) {
        SCOPED_TRACE(std::string("style ") + style);
        const CamcorderRun run = renderCamcorder(
            {.settings = {assign(camcorder::kOpacity, "0"), assign(camcorder::kStyle, style),
                          assign(camcorder::kBatteryShown, "true"), assign(camcorder::kTapeEnd, "true"),
                          assign(camcorder::kBatteryLife, "5")},
             .frames = "1-12"});
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_EQ(run.frameCount(), 12u);
        std::size_t changed = 0;
        for (std::size_t f = 0; f < run.frameCount(); ++f)
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    changed += run.at(x, y, f) == grey(255) ? 0 : 1;
        EXPECT_EQ(changed, 0u);
    }
}

// Style 0 while recording: the panel brightens over 12 frames (k = (frame + 12) mod 30 from 0 to 11 gives panels 1
// to 12), stays brightest for 8 and darkens over 11. Frames showing one panel are alike in the panel's place, the
// twelve panels all differ, and standby shows panel 1 on every frame.
TEST(CamcorderRender, TheRecPanelPulsesOverThirtyFrames)
{
    // The panel's rectangle: x = int(432 - 19.2 x 2.5 - 24.576) = 359, y = int(135 - 108 - 4.8 - 1.33) = 20,
    // 38 x 19.
    constexpr int px = 359, py = 20, pw = 38, ph = 19;
    const auto expectedPanel = [](int frame) {
        const int k = (frame + 12) % 30;
        return k < 12 ? k + 1 : k <= 18 ? 12 : 30 - k;
    };
    const CamcorderRun recording = renderCamcorder({.frames = "1-30"});
    const CamcorderRun standby = renderCamcorder(
        {.settings = {assign(camcorder::kRecording, "false")}, .frames = "1-3"});
    ASSERT_EQ(recording.status, 0) << recording.log;
    ASSERT_EQ(standby.status, 0) << standby.log;
    ASSERT_EQ(recording.frameCount(), 30u);

    std::vector<std::vector<std::uint8_t>> panels(13);
    for (int frame = 1; frame <= 30; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const int panel = expectedPanel(frame);
        const std::vector<std::uint8_t> seen = recording.region(px, py, pw, ph, frame - 1);
        if (panels[panel].empty())
            panels[panel] = seen;
        else
            EXPECT_TRUE(panels[panel] == seen) << "panel " << panel;
    }
    std::set<std::vector<std::uint8_t>> distinct(panels.begin() + 1, panels.end());
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_TRUE(panels[1] != recording.region(0, 0, pw, ph)); // the panel is drawn at all
    for (std::size_t f = 0; f < standby.frameCount(); ++f)
        EXPECT_TRUE(standby.region(px, py, pw, ph, f) == panels[1]) << "standby frame " << f + 1;
}

// Styles 1 and 2 while recording: the lamp is dark on frames 10 ... 19, 50 ... 59, ... and lit on the others;
// standby shows the dark lamp always. The tape symbol at the centre hides on those same frames.
TEST(CamcorderRender, TheLampAndTheTapeSymbolBlinkTenFramesInForty)
{
    // The lamp's square: x = int(432 - 24.576 - 2.67 - 4.8) = 399, y = int(3.2 + 27 + 2.67) = 32, side 19.
    constexpr int lx = 399, ly = 32, side = 19;
    // The cassette symbol lies within 18 pixels of the centre, its cross within 17 (l = 16, e = 17).
    constexpr int tx = kWidth / 2 - 20, ty = kHeight / 2 - 20, tw = 40, th = 40;
    const std::vector<std::string> look = {assign(camcorder::kStyle, "1"), assign(camcorder::kTapeEnd, "true")};
    const CamcorderRun recording = renderCamcorder({.settings = look, .frames = "1-60"});
    std::vector<std::string> idle = look;
    idle.push_back(assign(camcorder::kRecording, "false"));
    const CamcorderRun standby = renderCamcorder({.settings = idle, .frames = "9-11"});
    ASSERT_EQ(recording.status, 0) << recording.log;
    ASSERT_EQ(standby.status, 0) << standby.log;
    ASSERT_EQ(recording.frameCount(), 60u);

    const std::vector<std::uint8_t> lit = recording.region(lx, ly, side, side, 0);
    const std::vector<std::uint8_t> dark = recording.region(lx, ly, side, side, 9); // frame 10
    const std::vector<std::uint8_t> shown = recording.region(tx, ty, tw, th, 0);
    const std::vector<std::uint8_t> hidden(std::size_t(tw) * th * 4, 255);
    EXPECT_TRUE(lit != dark);
    EXPECT_TRUE(shown != hidden);
    for (int frame = 1; frame <= 60; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const bool off = (frame >= 10 && frame <= 19) || (frame >= 50 && frame <= 59);
        EXPECT_TRUE(recording.region(lx, ly, side, side, frame - 1) == (off ? dark : lit));
        EXPECT_TRUE(recording.region(tx, ty, tw, th, frame - 1) == (off ? hidden : shown));
    }
    for (std::size_t f = 0; f < standby.frameCount(); ++f)
        EXPECT_TRUE(standby.region(lx, ly, side, side, f) == dark) << "standby frame " << f + 9;
}

// A flat battery ("battLife" 5 counts as 10) blinks its bar 5 pixels longer on frames 10 ... 19, 40 ... 49, ...
TEST(CamcorderRender, AFlatBatteryBarJumpsTenFramesInThirty)
{
    // u = 32, its third 10: the bar starts at x = int(240 - 16) + 1 = 225, is int(10 / 99 x 32) = 3 pixels long
    // (8 when it jumps), rows int(253 - 9.5 + 1) = 244 to 244 + 9.
    constexpr int barY = 248;
    const CamcorderRun run = renderCamcorder(
        {.settings = {assign(camcorder::kBatteryShown, "true"), assign(camcorder::kBatteryLife, "5")},
         .frames = "8-11"});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frameCount(), 4u);
    for (std::size_t f = 0; f < 4; ++f) {
        const int frame = int(f) + 8;
        SCOPED_TRACE("frame " + std::to_string(frame));
        const bool jumps = frame >= 10;
        EXPECT_NE(run.at(226, barY, f), grey(255)); // the bar's first pixels
        EXPECT_EQ(run.at(230, barY, f) != grey(255), jumps);
    }
}

// One information line a frame with the frame's width.
TEST(CamcorderRender, EveryFrameLogsItsWidth)
{
    const CamcorderRun run = renderCamcorder({.frames = "1-3", .more = {"--verbose"}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.linesEqual("info: [LX - Camcorder] ****** width 480.000000"), 3) << run.log;
    EXPECT_EQ(run.linesEqual("info: [LX - Camcorder] this plugin has been compiled to run KASO v3 (64-bit)"), 1)
        << run.log;
}

// A project can store values far beyond the page's sliders (a hand-edited file, another host's typed value): the
// marks then lie far outside the frame or cover it, and the frame still renders.
TEST(CamcorderRender, SettingsFarBeyondThePageStillRender)
{
    for (const char* value : {"1e30", "-1e30"}) {
        for (const char* style : {"0", "1"}) {
            SCOPED_TRACE(std::string(value) + ", style " + style);
            const CamcorderRun run = renderCamcorder(
                {.settings = {assign(camcorder::kWidth, value), assign(camcorder::kSpread, value),
                              assign(camcorder::kLength, value), assign(camcorder::kBatteryLife, value),
                              assign(camcorder::kHours, value), assign(camcorder::kStyle, style),
                              assign(camcorder::kBatteryShown, "true"), assign(camcorder::kTapeEnd, "true")},
                 .frames = "10-11"});
            ASSERT_EQ(run.status, 0) << run.log;
            EXPECT_EQ(run.frameCount(), 2u);
        }
    }
}
