// The timer through lxhost: the clock's text at a frame, the frames it shows in, its fades, and the box turned and
// moved for the right eye.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "TimerHost.h"

using namespace timertest;
using lxtest::assign;

// A template rendered at a frame of its range comes out pixel for pixel as the text it should show there, typed as
// the template and rendered at its own start frame (where the clock shows its template unchanged). The expected
// texts are worked out by hand from the clock's rules: the template's digits are the start value; at 25 frames a
// second, f frames after the start are f / 25 seconds, rounded half up to the unit.
TEST(TimerRender, TheClockShowsTheTimeReachedAtTheFrame)
{
    struct Case {
        const char* name;
        const char* pattern;
        const char* unit;
        bool up;
        int frame;
        const char* shown; // the text expected at the frame
        int end = kEnd;
        std::vector<std::string> more = {};
    };
    // Templates end in a word, so that lxhost takes them as texts and not as numbers.
    const Case cases[] = {
        {"up one second in hundredths", "Lap time: 30.00 secs.", "2", true, kStart + 25, "Lap time: 31.00 secs."},
        {"down one second in hundredths", "Lap time: 30.00 secs.", "2", false, kStart + 25, "Lap time: 29.00 secs."},
        // 12 frames are 0.48 s: 48 hundredths.
        {"hundredths between seconds", "00.00 s", "2", true, kStart + 12, "00.48 s"},
        // 2 frames are 0.08 s, 0.8 tenths: rounded half up to 1.
        {"tenths rounded half up", "0.0 s", "1", true, kStart + 2, "0.1 s"},
        // 15 seconds past 59:50: the minutes run on past 59.
        {"minutes past 59", "59:50", "0", true, kStart + 15 * 25, "60:05", 1000},
        // Six digits, three pairs: 65 seconds are 1 minute 5 in the two right pairs; the left pair keeps its digits.
        {"left digits kept", "00:00:00", "0", true, kStart + 65 * 25, "00:01:05", 2000},
        {"down stops at zero", "00:02", "0", false, kStart + 5 * 25, "00:00", 1000},
        // After the end (shown by the hold), counting up shows one frame more than the end frame: 51 frames, 2.04 s.
        {"up one frame more after the end", "00.00 s", "2", true, kEnd + 20, "02.04 s"},
        {"up on the end frame", "00.00 s", "2", true, kEnd, "02.00 s"},
        // Counting down, the end frame's value stays.
        {"down after the end", "10.00 s", "2", false, kEnd + 20, "08.00 s"},
        {"down on the end frame", "10.00 s", "2", false, kEnd, "08.00 s"},
        // Before the start (shown by the hold) the clock shows its template.
        {"before the start", "Lap time: 30.00 secs.", "2", true, kStart - 5, "Lap time: 30.00 secs."},
        {"thousandths on the end frame", "00:30.000", "3", true, kEnd, "00:32.000"},
        // Within the range the last thousandths digit takes a noise of 1 to 9; at .999 it stays at 999 (a fourth
        // digit would shift every digit of the template to the left).
        {"thousandths held at 999", "00:00.999", "3", true, kStart + 25, "00:01.999"},
        // Minutes beyond 32 bits count on.
        {"minutes beyond 32 bits", "99999999999:00", "0", true, kStart + 25, "99999999999:01"},
        // At 30 frames a second, 30 frames are one second.
        {"the clip's frame rate", "00:00", "0", true, kStart + 30, "00:01", kEnd, {"--fps", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The holds show the text before the start and after the end; they do not change the count.
        const std::vector<std::string> common = {assign(timer::kTextType, c.unit),
                                                 assign(c.up ? timer::kCountUp : timer::kCountDown, "true"),
                                                 assign(timer::kEndTime, std::to_string(c.end)),
                                                 "holdStartT=true",
                                                 "holdStartLength=-15",
                                                 "holdEndT=true",
                                                 "holdEndLength=30"};
        std::vector<std::string> counted = common, typed = common;
        counted.push_back(assign(timer::kText, c.pattern));
        typed.push_back(assign(timer::kText, c.shown));
        const TimerRun atFrame = renderTimerFrame(counted, c.frame, c.more);
        const TimerRun atStart = renderTimerFrame(typed, kStart, c.more);
        ASSERT_EQ(atFrame.status, 0) << atFrame.log;
        ASSERT_EQ(atStart.status, 0) << atStart.log;
        ASSERT_EQ(atFrame.frames.size(), kFrameBytes);
        EXPECT_FALSE(changedBox(atStart).empty());
        EXPECT_TRUE(atFrame.frames == atStart.frames);
    }
}

// A template of other digits than the one expected draws other pixels: the comparison above can fail.
TEST(TimerRender, OtherDigitsDrawOtherPixels)
{
    const TimerRun a = renderTimerFrame({assign(timer::kText, "00:01")}, kStart);
    const TimerRun b = renderTimerFrame({assign(timer::kText, "00:02")}, kStart);
    ASSERT_EQ(a.status, 0) << a.log;
    ASSERT_EQ(b.status, 0) << b.log;
    EXPECT_FALSE(a.frames == b.frames);
}

// Frames 1 to 45 of a range 20 to 23: only the window's frames are drawn; every other frame is the clip's, pixel
// for pixel. With "no video" the window's frames are cleared to transparent black under the text.
TEST(TimerRender, OnlyTheVisibleWindowIsDrawn)
{
    struct Case {
        const char* name;
        std::vector<std::string> settings;
        int first, last;
    };
    const Case cases[] = {
        {"no holds", {}, 20, 23},
        {"both holds", {"holdStartT=true", "holdStartLength=-15", "holdEndT=true", "holdEndLength=15"}, 5, 38},
        // A hold that is off leaves its side of the window where it was, whatever its length.
        {"end hold only", {"holdStartT=false", "holdStartLength=-15", "holdEndT=true", "holdEndLength=15"}, 20, 38},
    };
    for (const bool noVideo : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (noVideo ? ", no video" : ""));
            std::vector<std::string> settings = {assign(timer::kStartTime, "20"), assign(timer::kEndTime, "23"),
                                                 assign(timer::kWithBackground, noVideo ? "true" : "false")};
            settings.insert(settings.end(), c.settings.begin(), c.settings.end());
            const TimerRun run = renderTimer(settings, "1-45");
            ASSERT_EQ(run.status, 0) << run.log;
            ASSERT_EQ(run.frameCount(), 45u);
            for (int f = 1; f <= 45; ++f) {
                SCOPED_TRACE("frame " + std::to_string(f));
                const std::size_t i = static_cast<std::size_t>(f - 1);
                const bool inside = f >= c.first && f <= c.last;
                EXPECT_EQ(run.frameUntouched(i), !inside);
                if (inside) {
                    EXPECT_EQ(run.bgra(kWidth - 1, 0, i),
                              noVideo ? TimerRun::packed(0, 0, 0, 0) : TimerRun::packed(kBlue, kGreen, kRed));
                }
            }
        }
}

// The fades ease along t^2 (3 - 2t) and log each value: a fade-in of 4 frames from the start and a fade-out of 4
// frames up to the end give t = 0, 1/4, 1/2, 3/4, 1 and back, that is 0, 0.15625, 0.5, 0.84375, 1. On the first
// frame of the fade-in and the last of the fade-out the text is fully transparent.
TEST(TimerRender, FadesFollowTheSCurve)
{
    const TimerRun run = renderTimer({assign(timer::kStartTime, "10"), assign(timer::kEndTime, "30"),
                                      assign(timer::kFadeIn, "4"), assign(timer::kFadeOut, "-4")},
                                     "10-30", {"--verbose"});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frameCount(), 21u);
    const std::string in[] = {"0.000000", "0.156250", "0.500000", "0.843750", "1.000000"};
    std::string expected;
    for (const std::string& v : in)
        expected += "info: [LX - Timer] sCurve result " + v + "\n";
    for (int i = 4; i >= 0; --i)
        expected += "info: [LX - Timer] sCurve result " + in[i] + "\n";
    std::string logged;
    for (std::size_t at = run.log.find("sCurve"); at != std::string::npos; at = run.log.find("sCurve", at + 1)) {
        const std::size_t begin = run.log.rfind('\n', at) + 1;
        logged += run.log.substr(begin, run.log.find('\n', at) + 1 - begin);
    }
    EXPECT_EQ(logged, expected);
    EXPECT_TRUE(run.frameUntouched(0));   // frame 10
    EXPECT_FALSE(run.frameUntouched(1));  // frame 11
    EXPECT_FALSE(run.frameUntouched(19)); // frame 29
    EXPECT_TRUE(run.frameUntouched(20));  // frame 30
}

namespace {

// A box of one colour and no text: a template without characters measures 0 wide, so the box is "BoxTrimX"
// pixels wide and as high as an "X" of the font, its top-left at the text's layout point.
std::vector<std::string> boxOnly(std::vector<std::string> more)
{
    std::vector<std::string> s = {assign(timer::kText, ""), "tFaceON=false", "tBoxON=true", "gradOFF=true",
                                  "BoxColor1=0,1,0",        "BoxAlpha1=255", "BoxTrimX=40", "radius=0"};
    s.insert(s.end(), more.begin(), more.end());
    return s;
}

} // namespace

// The box turns with the text about the text pad's point; turned half round, each edge lands mirrored through
// that point (to within the one pixel that the edge's smoothing takes).
TEST(TimerRender, TheBoxTurnsAboutTheTextPosition)
{
    const TimerRun still = renderTimerFrame(boxOnly({}), kStart);
    ASSERT_EQ(still.status, 0) << still.log;
    const ChangedBox a = changedBox(still);
    ASSERT_FALSE(a.empty());
    // The edges lie on pixel centres (as the 2-D layer places a rectangle), so the edge pixels are half covered.
    EXPECT_EQ(a.left, kPivotX);
    EXPECT_EQ(a.right, kPivotX + 40);
    // Its lower edge is the pad's line.
    EXPECT_EQ(a.bottom, kPivotY);
    EXPECT_EQ(still.bgra(a.left + 20, (a.top + a.bottom) / 2), TimerRun::packed(0, 255, 0));

    const TimerRun turned = renderTimerFrame(boxOnly({"rotation=180", "TextPosition.x=-20", "TextPosition.y=-10"}),
                                             kStart);
    ASSERT_EQ(turned.status, 0) << turned.log;
    // The pad at (-20, -10) puts the point at (80, 10); unturned the box would span x 80 to 120 above y 10.
    const ChangedBox b = changedBox(turned);
    const int px = 80, py = 10, height = a.bottom - a.top;
    EXPECT_NEAR(b.left, px - 40, 1);
    EXPECT_NEAR(b.right, px, 1);
    EXPECT_NEAR(b.top, py, 1);
    EXPECT_NEAR(b.bottom, py + height, 1);
    EXPECT_EQ(turned.bgra(px - 20, py + height / 2), TimerRun::packed(0, 255, 0));
    // Where the unturned box would have stood (its lower rows; the upper ones lie above the frame).
    EXPECT_TRUE(turned.untouched(px + 20, py - 2));

    // A quarter turn is clockwise on the picture (right turns to down): the box, above the point and right of
    // it, stands right of the point and below it.
    const TimerRun quarter = renderTimerFrame(boxOnly({"rotation=90", "TextPosition.x=-20", "TextPosition.y=-10"}),
                                              kStart);
    ASSERT_EQ(quarter.status, 0) << quarter.log;
    const ChangedBox q = changedBox(quarter);
    EXPECT_NEAR(q.left, px, 1);
    EXPECT_NEAR(q.right, px + height, 1);
    EXPECT_NEAR(q.top, py, 1);
    EXPECT_EQ(q.bottom, kHeight - 1); // 40 pixels down from row 10 run off the frame
}

// On the right eye text and box move sideways: the box by twice the disparity, the text by that and the spread.
// Any other eye (and the host's "mono") moves nothing, whatever the disparity.
TEST(TimerRender, TheRightEyeMovesBoxAndTextSideways)
{
    const std::vector<std::string> stereo = {"disparity=3", "spread=-4"};
    auto run = [&stereo](std::vector<std::string> look, const char* eye) {
        look.insert(look.end(), stereo.begin(), stereo.end());
        look.push_back(std::string("processEyeState=") + eye);
        return renderTimerFrame(look, kStart);
    };
    const std::vector<std::string> textOnly = {};
    struct Case {
        const char* name;
        std::vector<std::string> look;
        int shift;
    };
    const Case cases[] = {{"box", boxOnly({}), 6}, {"text", textOnly, 2}};
    // The box's left edge is the layout point (the text's glyphs start a little right of it).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerRun mono = run(c.look, "mono");
        const TimerRun left = run(c.look, "left");
        const TimerRun right = run(c.look, "right");
        ASSERT_EQ(mono.status, 0) << mono.log;
        ASSERT_EQ(right.status, 0) << right.log;
        const ChangedBox m = changedBox(mono), r = changedBox(right);
        ASSERT_FALSE(m.empty());
        if (c.shift == 6) {
            EXPECT_EQ(m.left, kPivotX);
        }
        EXPECT_TRUE(left.frames == mono.frames);
        EXPECT_EQ(r.left - m.left, c.shift);
        EXPECT_EQ(r.right - m.right, c.shift);
        EXPECT_EQ(r.top, m.top);
        EXPECT_EQ(r.bottom, m.bottom);
    }
}

// The layered drawing draws the text too, and at opacity 0 nothing at all.
TEST(TimerRender, LayeredDrawingShowsTheTextAndHidesItAtNoOpacity)
{
    const std::vector<std::string> layered = {"best=true", "tShadowON=true", "ShadowColor=0,0,0", "TextShadow.x=-90",
                                              "TextShadow.y=10"};
    const TimerRun shown = renderTimerFrame(layered, kStart);
    ASSERT_EQ(shown.status, 0) << shown.log;
    EXPECT_FALSE(changedBox(shown).empty());

    std::vector<std::string> hidden = layered;
    hidden.push_back(assign(timer::kFade, "0"));
    const TimerRun none = renderTimerFrame(hidden, kStart);
    ASSERT_EQ(none.status, 0) << none.log;
    EXPECT_TRUE(none.frameUntouched(0));
}

// A font so high that its smoothing layers would need gigabytes is drawn at the resolution that fits, with one
// warning for the frame.
// Text beyond the picture changes nothing in it: 2,000 characters draw the frame of their first 40 (those that show
// and some more), plain and outlined with a glow, to within the one level by which the rasteriser's stepping of a
// pixel row may differ (it looks at every edge of the row, also those beside the picture). The template has no
// digits, so the text is the template itself.
TEST(TimerRender, TextBeyondThePictureChangesNothingInIt)
{
    const std::string piece = "Lap time, secs. WAVE jolly ";
    std::string longText;
    while (longText.size() < 2000)
        longText += piece;
    const std::vector<std::vector<std::string>> looks = {
        {}, {"tOutlineON=true", "BorderWidth=20", "BorderGlow=5", "BorderColor=1,0,0", "GlowColor=0,1,0"}};
    for (const std::vector<std::string>& look : looks) {
        SCOPED_TRACE(look.empty() ? "plain" : "outlined");
        std::vector<std::string> whole = look, part = look;
        whole.push_back(assign(timer::kText, longText));
        part.push_back(assign(timer::kText, longText.substr(0, 40)));
        const TimerRun wholeRun = renderTimerFrame(whole, kStart);
        const TimerRun partRun = renderTimerFrame(part, kStart);
        ASSERT_EQ(wholeRun.status, 0) << wholeRun.log;
        ASSERT_EQ(partRun.status, 0) << partRun.log;
        ASSERT_EQ(wholeRun.frames.size(), kFrameBytes);
        ASSERT_EQ(partRun.frames.size(), kFrameBytes);
        int most = 0;
        for (std::size_t i = 0; i < kFrameBytes; ++i)
            most = std::max(most, std::abs(int(wholeRun.frames[i]) - int(partRun.frames[i])));
        EXPECT_LE(most, 1);
        const ChangedBox box = changedBox(wholeRun);
        EXPECT_FALSE(box.empty());
        EXPECT_EQ(box.right, kWidth - 1); // the text runs off the picture's right edge
    }
}

TEST(TimerRender, HugeTextInLayersIsLoweredWithOneWarning)
{
    const TimerRun run = renderTimerFrame({"best=true", "FontHeight=99999"}, kStart);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frames.size(), kFrameBytes);
    std::size_t warnings = 0;
    for (std::size_t at = run.log.find("too large for its smoothing layers"); at != std::string::npos;
         at = run.log.find("too large for its smoothing layers", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u) << run.log;
}

// The box's shadow is kept from frame to frame while the box stays: every frame of a run, whether its box and shadow
// stay or change (place, size, corners, the shadow's offset and colour), is the frame rendered alone in a run of
// its own, where no shadow was kept before it.
TEST(TimerRender, AKeptBoxShadowIsTheShadowDrawnAfresh)
{
    const int first = kStart, last = kStart + 3;
    auto at = [](const char* key, int frame, const char* value) {
        return std::string(key) + "@" + std::to_string(frame) + "=" + value;
    };
    struct Case {
        const char* name;
        std::vector<std::string> changes;
    };
    const Case cases[] = {
        {"held", {}},
        {"the box moving", {at("TextPosition.x", first, "-90"), at("TextPosition.x", last, "-60")}},
        {"the box growing", {at("BoxTrimX", first, "40"), at("BoxTrimX", last, "70")}},
        {"the corners rounding", {at("radius", first, "0"), at("radius", last, "30")}},
        {"the shadow moving", {at("BoxShadow.x", first, "3"), at("BoxShadow.x", last, "9")}},
        {"the shadow fading", {at("BoxShadowAlpha", first, "255"), at("BoxShadowAlpha", last, "60")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> look = boxOnly({"tBoxShadowON=true", "BoxShadowColor=1,0,0", "BoxShadowAlpha=255",
                                                 "boxShadType=1", "BoxShadow.x=3", "BoxShadow.y=3"});
        look.insert(look.end(), c.changes.begin(), c.changes.end());
        const TimerRun run = renderTimer(look, std::to_string(first) + "-" + std::to_string(last));
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_EQ(run.frameCount(), std::size_t(last - first + 1));
        EXPECT_EQ(c.changes.empty(),
                  std::equal(run.frames.begin(), run.frames.begin() + kFrameBytes, run.frames.end() - kFrameBytes));
        for (int frame = first; frame <= last; ++frame) {
            const TimerRun alone = renderTimerFrame(look, frame);
            ASSERT_EQ(alone.status, 0) << alone.log;
            const auto inRun = run.frames.begin() + std::ptrdiff_t(frame - first) * std::ptrdiff_t(kFrameBytes);
            EXPECT_TRUE(std::equal(alone.frames.begin(), alone.frames.end(), inRun)) << "frame " << frame;
        }
    }
}
