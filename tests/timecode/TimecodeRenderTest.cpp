// The time-code burn-in through lxhost: nothing drawn leaves the input as it came; the timeline caption spells
// what the Part's forms and a hand table of drop-frame labels say (each checked against the same text typed as
// the reel name, which is drawn with the caption's font, colours, box and shadow); the right eye moves every
// element; the clip details follow the rate and its 1000/1001 flag; the page's pads start where their percent
// defaults put them on a 1080-line picture.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "BurnInHost.h"
#include "KeyAssignment.h"
#include "TimecodeKeys.h"

using namespace burnintest;
using namespace allplugins;
using lxtest::assign;

namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 64;
const char* const kPlugin = "Lumivex_LXTimecode";
const std::string kSolid = "solid:40,90,140";

// Every element off, opaque caption boxes, and text 18 pixels high for the time codes (a basis of 64 x 28.125 =
// 1800 pixels, of which size M is a hundredth).
std::vector<std::string> quietLook()
{
    return {assign(timecode::kShowDest, "false"),  assign(timecode::kShowSource, "false"),
            assign(timecode::kDetails, "false"),   assign(timecode::kReel, "false"),
            assign(timecode::kStudio, "false"),    assign(timecode::kLogo, "0"),
            assign(timecode::kHeight, "28.125"),   assign(timecode::kTransparency, "100"),
            assign(timecode::kInvert, "false"),    assign(timecode::kFrames, "false"),
            assign(timecode::kFeetFrames, "false")};
}

BurnInRun render(const std::vector<std::string>& settings, const std::vector<std::string>& options = {})
{
    std::vector<std::string> arguments{"--input", kSolid};
    if (std::find(options.begin(), options.end(), "--frames") == options.end())
        arguments.insert(arguments.end(), {"--frames", "1-1"});
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<std::string> sets = quietLook();
    sets.insert(sets.end(), settings.begin(), settings.end());
    return renderBurnIn(kPlugin, kWidth, kHeight, withSets(arguments, sets));
}

// Where the captions compared go: low enough that the progress line under the box (two pixels below the box's 21
// pixels of line height, 5 pixels thick) falls off the 64-line frame, while the letters stay on it.
const std::vector<std::string> kCaptionAt = {"timecode.x=10", "timecode.y=45"};

// The reel name typed as the text, in size M (which turns S off in its radio group) at the caption's place.
std::vector<std::string> typedReel(const std::string& text)
{
    return {assign(timecode::kReel, "true"), assign(timecode::kReelMedium, "true"), assign(timecode::kReelText, text),
            "reelname.x=10", "reelname.y=45"};
}

bool changed(const BurnInRun& run)
{
    for (std::size_t i = 0; i + 3 < run.frames.size(); i += 4)
        if (run.frames[i] != 140 || run.frames[i + 1] != 90 || run.frames[i + 2] != 40 || run.frames[i + 3] != 255)
            return true;
    return false;
}
} // namespace

// Raw frames of the test's making, alpha varying, go in; with the page's defaults (every element off) and with
// elements on but nothing to show (empty reel and studio texts) the same bytes come out.
TEST(TimecodeRender, NothingDrawnLeavesTheInputByteForByte)
{
    constexpr int w = 48, h = 20, frames = 3;
    std::string input(std::size_t(w) * h * 4 * frames, '\0');
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = static_cast<char>((i * 37 + i / 7) & 0xFF);
    const std::vector<std::vector<std::string>> cases = {
        {},
        {assign(timecode::kReel, "true"), assign(timecode::kReelText, ""), assign(timecode::kStudio, "true"),
         assign(timecode::kStudioText, "")},
    };
    for (const auto& settings : cases) {
        const BurnInRun run = renderBurnIn(kPlugin, w, h, withSets({"--input", "-", "--frames", "1-3"}, settings),
                                           input);
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_EQ(run.frames.size(), input.size());
        EXPECT_TRUE(std::equal(run.frames.begin(), run.frames.end(), input.begin(),
                               [](std::uint8_t out, char in) { return out == static_cast<std::uint8_t>(in); }));
    }
}

// The timeline caption's three forms and the time code's labels across minute boundaries, from a hand table:
// 29.97 and 59.94 skip two and four labels at each minute that is not a tenth.
TEST(TimecodeRender, TheTimelineCaptionSpellsItsFormAndTheFramesLabel)
{
    struct Case {
        const char* name;
        std::vector<std::string> settings;
        std::vector<std::string> options;
        std::string text;
    };
    const Case cases[] = {
        {"frame number", {assign(timecode::kFrames, "true")}, {"--frames", "7-7"}, "Frame Num. 000007  "},
        {"feet and frames", {assign(timecode::kFeetFrames, "true")}, {"--frames", "35-35"}, "feet & frames 2+03"},
        {"feet and frames win",
         {assign(timecode::kFrames, "true"), assign(timecode::kFeetFrames, "true")},
         {"--frames", "35-35"},
         "feet & frames 2+03"},
        {"start of the clip", {}, {"--frames", "1-1"}, "DST. 10:00:00:00"},
        {"25 frames a second", {}, {"--frames", "26-26"}, "DST. 10:00:01:00"},
        {"29.97 across minute 1",
         {},
         {"--fps", "29.97", "--timecode", "00:00:59;28", "--frames", "3-3"},
         "DST. 00:01:00;02"},
        {"29.97 at minute 1's last skipped label's neighbour",
         {},
         {"--fps", "29.97", "--timecode", "00:00:59;28", "--frames", "2-2"},
         "DST. 00:00:59;29"},
        {"29.97 across minute 10 drops nothing",
         {},
         {"--fps", "29.97", "--timecode", "00:09:59;28", "--frames", "3-3"},
         "DST. 00:10:00;00"},
        {"59.94 across minute 1",
         {},
         {"--fps", "59.94", "--timecode", "00:00:59;58", "--frames", "3-3"},
         "DST. 00:01:00;04"},
        {"30 counts every label",
         {},
         {"--fps", "30", "--timecode", "00:00:59:28", "--frames", "3-3"},
         "DST. 00:01:00:00"},
        {"23.976 counts 24 a second",
         {},
         {"--fps", "23.976", "--timecode", "01:00:00:00", "--frames", "25-25"},
         "DST. 01:00:01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> caption = c.settings;
        caption.push_back(assign(timecode::kShowDest, "true"));
        caption.insert(caption.end(), kCaptionAt.begin(), kCaptionAt.end());
        const BurnInRun drawn = render(caption, c.options);
        const BurnInRun typed = render(typedReel(c.text), c.options);
        ASSERT_EQ(drawn.status, 0) << drawn.log;
        ASSERT_EQ(typed.status, 0) << typed.log;
        ASSERT_EQ(drawn.frames.size(), drawn.frameBytes());
        ASSERT_EQ(typed.frames.size(), typed.frameBytes());
        EXPECT_TRUE(changed(drawn));
        EXPECT_TRUE(drawn.frames == typed.frames);
    }
}

// While the right eye renders every element lies 2 x disparity pixels to the right: -20 for a disparity of -10.
// Any other eye leaves it in place.
TEST(TimecodeRender, TheRightEyeMovesEveryElementByTwiceTheDisparity)
{
    struct Case {
        const char* name;
        std::vector<std::string> element;
        const char* padX;
    };
    const Case cases[] = {
        {"timeline caption", {assign(timecode::kShowDest, "true"), "timecode.y=10"}, "timecode.x"},
        {"source caption", {assign(timecode::kShowSource, "true"), "timecode.y=0"}, "timecode.x"},
        {"reel",
         {assign(timecode::kReel, "true"), assign(timecode::kReelText, "Reel 7"), "reelname.y=10"},
         "reelname.x"},
        {"studio text",
         {assign(timecode::kStudio, "true"), assign(timecode::kStudioText, "Studio"), "studioname.y=10"},
         "studioname.x"},
        {"clip details", {assign(timecode::kDetails, "true"), "details.y=4"}, "details.x"},
        {"logo", {assign(timecode::kLogo, "2"), assign(timecode::kLogoSize, "40"), "logo.y=32"}, "logo.x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto at = [&](int x, const char* eye) {
            std::vector<std::string> settings = c.element;
            settings.push_back(std::string(c.padX) + "=" + std::to_string(x));
            settings.push_back(assign(timecode::kDisparity, "-10"));
            settings.push_back(std::string("processEyeState=") + eye);
            return render(settings);
        };
        const BurnInRun right = at(100, "right");
        const BurnInRun mono = at(80, "mono");
        const BurnInRun left = at(100, "left");
        const BurnInRun monoInPlace = at(100, "mono");
        ASSERT_EQ(right.status, 0) << right.log;
        ASSERT_EQ(right.frames.size(), right.frameBytes());
        EXPECT_TRUE(changed(right));
        EXPECT_TRUE(right.frames == mono.frames);
        EXPECT_TRUE(left.frames == monoInPlace.frames);
        EXPECT_FALSE(right.frames == monoInPlace.frames);
    }
}

// The clip details show 23.98 and 29.97 for 24 and 30 with the 1000/1001 flag: the block changes with the flag
// there. 48 with the flag is still shown as 48, and counts time codes as 48 does: the block stays the same.
TEST(TimecodeRender, TheClipDetailsFollowTheRateAndItsFlag)
{
    const std::vector<std::string> details = {assign(timecode::kDetails, "true"), "details.x=4", "details.y=2",
                                              assign(timecode::kHeight, "10")};
    const auto at = [&](const char* fps) { return render(details, {"--fps", fps, "--frames", "1-1"}); };
    const BurnInRun r24 = at("24"), r23 = at("23.976"), r48 = at("48"), r47 = at("47.952");
    for (const BurnInRun* run : {&r24, &r23, &r48, &r47}) {
        ASSERT_EQ(run->status, 0) << run->log;
        ASSERT_EQ(run->frames.size(), run->frameBytes());
        EXPECT_TRUE(changed(*run));
    }
    EXPECT_FALSE(r24.frames == r23.frames);
    EXPECT_TRUE(r48.frames == r47.frames);
}

// Caption boxes: "Transparency" 100 is opaque black, with "Invert" opaque light grey 0xEDEDED; 0 leaves the
// picture under the box as it was. The box starts at the pad, the letters 1/6 em (3 pixels) in from it.
TEST(TimecodeRender, TheCaptionBoxTakesItsOpacityAndInversion)
{
    struct Case {
        const char* name;
        std::vector<std::string> settings;
        std::uint8_t b, g, r;
    };
    const Case cases[] = {
        {"opaque", {}, 0, 0, 0},
        {"inverted", {assign(timecode::kInvert, "true")}, 0xED, 0xED, 0xED},
        {"transparent", {assign(timecode::kTransparency, "0")}, 140, 90, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> settings = c.settings;
        settings.insert(settings.end(), {assign(timecode::kShowDest, "true"), "timecode.x=10.5", "timecode.y=10.5"});
        const BurnInRun run = render(settings);
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_EQ(run.frames.size(), run.frameBytes());
        const std::uint8_t* inside = run.pixel(11, 12);
        EXPECT_EQ(inside[0], c.b);
        EXPECT_EQ(inside[1], c.g);
        EXPECT_EQ(inside[2], c.r);
        EXPECT_EQ(inside[3], 255);
        // Left of and above the box the picture is untouched.
        for (const std::uint8_t* outside : {run.pixel(10, 12), run.pixel(11, 10)}) {
            EXPECT_EQ(outside[0], 140);
            EXPECT_EQ(outside[2], 40);
        }
    }
}

// The logo is drawn stretched into a square of "logoSize" pixels centred on its pad: nothing outside it changes.
// Choice 0 draws none.
TEST(TimecodeRender, TheLogoFillsItsSquareAroundThePad)
{
    for (int choice = 0; choice <= 4; ++choice) {
        SCOPED_TRACE(choice);
        const BurnInRun run = render({assign(timecode::kLogo, std::to_string(choice)),
                                      assign(timecode::kLogoSize, "40"), "logo.x=80", "logo.y=32"});
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_EQ(run.frames.size(), run.frameBytes());
        bool inside = false;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint8_t* p = run.pixel(x, y);
                const bool same = p[0] == 140 && p[1] == 90 && p[2] == 40;
                if (x >= 60 && x < 100 && y >= 12 && y < 52)
                    inside |= !same;
                else
                    EXPECT_TRUE(same) << x << ", " << y;
            }
        EXPECT_EQ(inside, choice != 0);
    }
}

// On a 1920 x 1080 input the pads start at 5 %, 75 %, 40 % and 50 % across: the timeline caption's box at (768,
// 864), the reel's at (96, 108), both at the page's 50 % opacity (black of alpha 127 over the picture).
TEST(TimecodeRender, OnA1080LinePictureThePadsStartWhereThePageSays)
{
    const std::vector<std::string> arguments = withSets(
        {"--input", "solid:200,100,50", "--frames", "1-1"},
        {assign(timecode::kShowDest, "true"), assign(timecode::kReel, "true")});
    const BurnInRun run = renderBurnIn(kPlugin, 1920, 1080, arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frames.size(), run.frameBytes());
    // 127 of 255 black over 50, 100, 200: each channel times 128 / 255.
    const auto halfDark = [](const std::uint8_t* p) {
        return std::abs(p[0] - 25) <= 1 && std::abs(p[1] - 50) <= 1 && std::abs(p[2] - 100) <= 1;
    };
    const auto untouched = [](const std::uint8_t* p) { return p[0] == 50 && p[1] == 100 && p[2] == 200; };
    EXPECT_TRUE(halfDark(run.pixel(769, 865)));
    EXPECT_TRUE(untouched(run.pixel(766, 865)));
    EXPECT_TRUE(untouched(run.pixel(769, 862)));
    EXPECT_TRUE(halfDark(run.pixel(97, 109)));
    EXPECT_TRUE(untouched(run.pixel(94, 109)));
    EXPECT_TRUE(untouched(run.pixel(97, 106)));
}

// Reel and studio texts come from outside: each is shown as a text, never read as a format, and cut to the 99
// characters its buffer holds, so that a longer one shows as its first 99.
TEST(TimecodeRender, OutsideTextsAreShownAsTextsCutTo99Characters)
{
    std::string digits;
    for (int i = 0; i < 15; ++i)
        digits += "0123456789";
    struct Case {
        const char* name;
        const wchar_t* toggle;
        const wchar_t* text;
        std::string pad;
    };
    const Case cases[] = {
        {"reel", timecode::kReel, timecode::kReelText, "reelname"},
        {"studio text", timecode::kStudio, timecode::kStudioText, "studioname"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Digits about 2.4 pixels wide (size S of a basis of 640): 99 of them fit across the frame, so a cut shows.
        const auto drawn = [&](const std::string& text) {
            return render({assign(c.toggle, "true"), assign(c.text, text), assign(timecode::kHeight, "10"),
                           c.pad + ".x=2", c.pad + ".y=10"});
        };
        const BurnInRun full = drawn(digits);
        const BurnInRun cut = drawn(digits.substr(0, 99));
        const BurnInRun shorter = drawn(digits.substr(0, 98));
        const BurnInRun formats = drawn("%s%n%ls%d%%");
        for (const BurnInRun* run : {&full, &cut, &shorter, &formats}) {
            ASSERT_EQ(run->status, 0) << run->log;
            ASSERT_EQ(run->frames.size(), run->frameBytes());
            EXPECT_TRUE(changed(*run));
        }
        EXPECT_TRUE(full.frames == cut.frames);
        EXPECT_FALSE(cut.frames == shorter.frames);
    }
}
