// The metadata overlay through lxhost with a metadata sidecar: the lamps and their searches, the stereo shift, the
// logo's size, the progress line, the opacities of boxes and texts over grey, and the texts the rows show,
// each compared with the same painter drawing the text written out by hand.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "KeyAssignment.h"
#include "MetaDataHost.h"

using namespace metadatatest;
using lxtest::assign;
namespace md = allplugins::metadata;

namespace {
// Lamp 1 centred on (100, 60), 25 pixels, searching the value of the clip's first key ("Camera A").
std::vector<std::string> lampOne(int slot, int test, const std::string& search)
{
    return {"LED1=true",
            "led1.x=100",
            "led1.y=60",
            "LED_Size=25",
            assign(md::lampSlotKey(1), std::to_string(slot)),
            assign(md::lampTestKey(1), std::to_string(test)),
            assign(md::lampSearchKey(1), search)};
}

// Metadata row 1 at (10, 170), 9 pixels high (size 20 of a 180-line frame), showing the item chosen.
std::vector<std::string> metadataRow(int slot)
{
    return {"enable4=true",
            "metadata1.x=10",
            "metadata1.y=170",
            "MD1TextSize=20",
            "MD1TextOpac=75",
            "MD1BoxOpac=20",
            assign(md::slotChoiceKey(1), std::to_string(slot))};
}

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void expectRendered(const MetaRun& run)
{
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frames.size(), frameBytes()) << run.log;
}
} // namespace

// "contains" finds the search text anywhere, case and all; "equals" wants the whole text; the lamp is red, the
// first of the page's lamp colours (255, 0, 8).
TEST(MetaDataLamps, ALampLightsWhenItsSearchHolds)
{
    struct Case {
        const char* name;
        int slot; // 0 nothing, 5 the originator, 6 the first key's value
        int test; // 0 contains, 1 equals
        const char* search;
        bool lit;
    };
    const Case cases[] = {
        {"contains a letter", 6, 0, "A", true},
        {"contains a word in another case", 6, 0, "camera", false},
        {"contains nothing", 6, 0, "", true},
        {"contains the whole value", 6, 0, "Camera A", true},
        {"equals the whole value", 6, 1, "Camera A", true},
        {"equals a part", 6, 1, "Camera", false},
        {"equals in lower case", 6, 1, "camera a", false},
        {"equals nothing", 6, 1, "", false},
        {"no slot, contains nothing", 0, 0, "", true},
        {"no slot, equals nothing", 0, 1, "", true},
        {"no slot, contains a letter", 0, 0, "x", false},
        {"the originator", 5, 0, "Nord", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MetaRun run = renderMeta(lampOne(c.slot, c.test, c.search));
        expectRendered(run);
        if (c.lit)
            EXPECT_EQ(run.bgr(100, 60), MetaRun::rgb(255, 0, 8));
        else
            EXPECT_TRUE(changedBox(run).empty());
    }
    const MetaRun off = renderMeta(plus(lampOne(6, 0, ""), {"LED1=false"}));
    expectRendered(off);
    EXPECT_TRUE(changedBox(off).empty());
}

// Side 25 centred on (100, 60): the square from 88 to 112 (25 / 2 = 12), here in the third colour, blue.
TEST(MetaDataLamps, ALampIsItsColourInItsSquare)
{
    const MetaRun run = renderMeta(plus(lampOne(6, 0, ""), {assign(md::lampPictureKey(1), "blue")}));
    expectRendered(run);
    EXPECT_EQ(run.bgr(100, 60), MetaRun::rgb(0, 0, 255));
    const ChangedBox box = changedBox(run);
    EXPECT_GE(box.left, 88);
    EXPECT_LE(box.right, 112);
    EXPECT_GE(box.top, 48);
    EXPECT_LE(box.bottom, 72);
    EXPECT_GE(box.right - box.left, 21); // the disc fills the square but for its rim
}

// The right eye of a stereo pair moves every row and lamp by twice the disparity; any other eye moves nothing.
TEST(MetaDataStereo, TheRightEyeShiftsTheOverlayByTwiceTheDisparity)
{
    const std::vector<std::string> overlay = plus(
        plus(lampOne(6, 0, ""), metadataRow(6)),
        {"enable1=true", "showDest=true", "TcSize=30", "TTransparency=100", "timecode.x=150", "timecode.y=120"});
    const MetaRun mono = renderMeta(overlay);
    expectRendered(mono);
    const ChangedBox at = changedBox(mono);
    ASSERT_FALSE(at.empty());
    ASSERT_LT(at.right + 10, kWidth);
    struct Case {
        const char* eye;
        int shift;
    };
    for (const Case& c : {Case{"right", 10}, Case{"left", 0}, Case{"mono", 0}}) {
        SCOPED_TRACE(c.eye);
        const MetaRun run = renderMeta(plus(overlay, {"disparity=5", std::string("processEyeState=") + c.eye}));
        expectRendered(run);
        const ChangedBox box = changedBox(run);
        EXPECT_EQ(box.left, at.left + c.shift);
        EXPECT_EQ(box.right, at.right + c.shift);
        EXPECT_EQ(box.top, at.top);
        EXPECT_EQ(box.bottom, at.bottom);
        int different = 0;
        for (int y = at.top; y <= at.bottom; ++y)
            for (int x = at.left; x <= at.right; ++x)
                different += run.bgr(x + c.shift, y) != mono.bgr(x, y) ? 1 : 0;
        EXPECT_EQ(different, 0);
    }
}

// The logo is a square of 50 pixels a whole step of "Logo_Size" at (32, 16); fractions of a step count for
// nothing, and below one step there is no logo.
TEST(MetaDataLogo, TheLogoGrowsInWholeSteps)
{
    struct Case {
        const char* size;
        int side; // 0: no logo
    };
    for (const Case& c : {Case{"0.9", 0}, Case{"1", 50}, Case{"2", 100}}) {
        SCOPED_TRACE(c.size);
        const MetaRun run = renderMeta({std::string("Logo_Size=") + c.size});
        expectRendered(run);
        const ChangedBox box = changedBox(run);
        if (c.side == 0) {
            EXPECT_TRUE(box.empty());
            continue;
        }
        EXPECT_GE(box.left, 32);
        EXPECT_GE(box.top, 16);
        EXPECT_LE(box.right, 32 + c.side - 1);
        EXPECT_LE(box.bottom, 16 + c.side - 1);
        // The emblem is a round badge that nearly fills its square.
        EXPECT_GE(box.right - box.left + 1, c.side * 9 / 10);
        EXPECT_GE(box.bottom - box.top + 1, c.side * 8 / 10);
    }
    const MetaRun one = renderMeta({"Logo_Size=1"});
    const MetaRun oneAndAHalf = renderMeta({"Logo_Size=1.5"});
    expectRendered(oneAndAHalf);
    EXPECT_TRUE(one.frames == oneAndAHalf.frames);
}

// With the page's defaults the frame keeps its picture but for the logo; with the logo off it is untouched.
TEST(MetaDataDefaults, ThePageDefaultsDrawTheLogoAlone)
{
    const MetaRun defaults = renderMeta({"Logo_Size=2"});
    expectRendered(defaults);
    const ChangedBox box = changedBox(defaults);
    EXPECT_FALSE(box.empty());
    EXPECT_GE(box.left, 32);
    EXPECT_LE(box.right, 131);
    EXPECT_LE(box.bottom, 115);
    const MetaRun quiet = renderMeta({});
    expectRendered(quiet);
    EXPECT_TRUE(changedBox(quiet).empty());
}

// The progress line: 2 pixels of (255, 200, 0) from one pixel right of the time-code box's left edge, as long as
// the share of the clip rendered of the box's width. With the text and box transparent only the line shows; the
// same box drawn opaque gives its edges.
TEST(MetaDataTimeCode, TheProgressLineSpansTheBoxAtTheLastFrame)
{
    const std::vector<std::string> timeCode = {"enable1=true",    "showDest=true", "TcSize=30",
                                               "TTransparency=0", "timecode.x=40", "timecode.y=100"};
    const std::vector<std::string> options = {"--length", "4"};
    const MetaRun opaque = renderMeta(plus(timeCode, {"BTransparency=100"}), cameraClip(), "4-4", options);
    expectRendered(opaque);
    // The box's pixels that it covers whole are black; the line is not.
    ChangedBox box;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (opaque.bgr(x, y) == 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    ASSERT_EQ(box.left, 40);
    const int width = box.right - box.left + 1; // the measured width, rounded down

    for (int frame : {4, 2, 1}) {
        SCOPED_TRACE(frame);
        const std::string only = std::to_string(frame) + "-" + std::to_string(frame);
        const MetaRun run = renderMeta(plus(timeCode, {"BTransparency=0"}), cameraClip(), only, options);
        expectRendered(run);
        const ChangedBox line = changedBox(run);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.left, 41);
        EXPECT_NEAR(line.right - 41 + 1, width * frame / 4, 1);
        // Two rows, just under the box.
        EXPECT_EQ(line.bottom - line.top, 1);
        EXPECT_GT(line.top, box.bottom);
        EXPECT_LE(line.top, box.bottom + 3);
        EXPECT_EQ(run.bgr(45, line.top), MetaRun::rgb(255, 200, 0));
        EXPECT_EQ(run.bgr(45, line.bottom), MetaRun::rgb(255, 200, 0));
    }
}

// Opacities are percent: the box's alpha is 2.5 x it (time code: 255 / 100 x it), truncated and held to 255.
// Black over grey 128 at alpha a is 128 x (255 - a) / 255, rounded.
TEST(MetaDataOpacity, BoxesDarkenTheGreyByTheirOpacityHeldToFull)
{
    struct Case {
        std::vector<std::string> row;
        const char* opacity;
        int expected;
    };
    const std::vector<std::string> userText = {"enable3=true",       "UserText1=Hi",   "userText1pos.x=100",
                                               "userText1pos.y=100", "UT1TextSize=20", "UT1TextOpac=0"};
    const std::vector<std::string> timeCode = {"enable1=true",    "showDest=true", "TcSize=30",
                                               "TTransparency=0", "timecode.x=40", "timecode.y=100"};
    const Case cases[] = {
        {userText, "UT1BoxOpac=40", 78},    // alpha 100
        {userText, "UT1BoxOpac=99", 4},     // alpha 247
        {userText, "UT1BoxOpac=200", 0},    // 500, held to 255 (not 244)
        {timeCode, "BTransparency=50", 64}, // alpha 127
        {timeCode, "BTransparency=150", 0}, // 382, held to 255 (not 126)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacity);
        const MetaRun run = renderMeta(plus(c.row, {c.opacity}));
        expectRendered(run);
        const ChangedBox box = changedBox(run);
        ASSERT_FALSE(box.empty());
        // Inside the box, above the text.
        EXPECT_EQ(run.bgr(box.left + 1, box.top + 1), MetaRun::rgb(c.expected, c.expected, c.expected));
    }
}

// A text opacity beyond 100 is held to an opaque text: 200 draws as 102, the first opacity that reaches 255 (wrapped
// round, 500 would be 244, fainter than the page's 99).
TEST(MetaDataOpacity, TextOpacityIsHeldToOpaque)
{
    auto render = [](const char* opacity) {
        return renderMeta({"enable3=true", "UserText1=HI", "userText1pos.x=100", "userText1pos.y=100", "UT1TextSize=40",
                           "UT1BoxOpac=0", std::string("UT1TextOpac=") + opacity});
    };
    const MetaRun beyond = render("200");
    const MetaRun full = render("102");
    const MetaRun pageMost = render("99");
    expectRendered(beyond);
    expectRendered(full);
    expectRendered(pageMost);
    EXPECT_TRUE(beyond.frames == full.frames);
    EXPECT_FALSE(beyond.frames == pageMost.frames);
}

// The texts of the value items, with and without the item's name before them: each frame equals the metadata
// row showing a clip value that holds the expected text.
TEST(MetaDataTexts, ValueItemsShowTheirTexts)
{
    struct Case {
        int slot;
        bool prefix;
        const char* expected;
    };
    // Frame 101 of a clip starting at 00:00:00:00: its time codes are 100 frames since midnight.
    const Case cases[] = {
        {3, true, "-DST Fr#: 000101"},
        {3, false, "000101"},
        {2, false, "000100"},
        {4, false, " 101 - 101"},
        {5, false, "Studio Nord"},
        {5, true, "-originator: Studio Nord"},
        {0, true, ": "},
    };
    const std::vector<std::string> options = {"--length", "101", "--timecode", "00:00:00:00"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const MetaRun shown = renderMeta(
            plus(metadataRow(c.slot), {std::string("MD1addF=") + (c.prefix ? "true" : "false")}), cameraClip(),
            "101-101", options);
        Sidecar typed = cameraClip();
        typed.keys[0].second = c.expected;
        const MetaRun reference = renderMeta(metadataRow(6), typed, "101-101", options);
        expectRendered(shown);
        expectRendered(reference);
        EXPECT_FALSE(changedBox(reference).empty());
        EXPECT_TRUE(shown.frames == reference.frames);
    }
    // No item and no name: nothing at all.
    const MetaRun empty = renderMeta(metadataRow(0));
    expectRendered(empty);
    EXPECT_TRUE(changedBox(empty).empty());
}

// The clip details: size, rate as shown, scan, in and out points and duration, and the clip's name. The clip in
// point is the frame's source time code less the frames rendered before it, wrapped round midnight.
TEST(MetaDataTexts, ClipDetailsShowTheClipsNumbers)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* frame;
        bool frames;
        bool allData;
        const char* expected;
    };
    const Case cases[] = {
        {"frame numbers at 25",
         {"--fps", "25", "--timecode", "01:00:00:00"},
         "1",
         true,
         true,
         "320 x 180  25.00fps progressive \nin:90000   out:90250 \nduration <250> \nsolid"},
        {"the 1000/1001 rate of 24",
         {"--fps", "23.976", "--timecode", "01:00:00:00"},
         "1",
         true,
         true,
         "320 x 180  23.98fps progressive \nin:86400   out:86650 \nduration <250> \nsolid"},
        // Frame 3 of a clip starting a frame before midnight is 00:00:00:01: its in point is 23:59:59:24.
        {"an in point before midnight",
         {"--fps", "25", "--timecode", "23:59:59:24"},
         "3",
         true,
         true,
         "320 x 180  25.00fps progressive \nin:2159999   out:2160249 \nduration <250> \nsolid"},
        {"time codes",
         {"--fps", "25", "--timecode", "01:00:00:00"},
         "1",
         false,
         true,
         "320 x 180  25.00fps progressive \nin 01:00:00:00     out 01:00:09:24 \nduration <00:00:10:00> \nsolid"},
        {"the name alone", {"--fps", "25"}, "1", false, false, "solid "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--length", "250"});
        const std::string frames = std::string(c.frame) + "-" + c.frame;
        const MetaRun shown = renderMeta({"enable2=true", "details.x=10", "details.y=170", "CD1TextSize=20",
                                          "CD1TextOpac=75", "CD1BoxOpac=20",
                                          std::string("Frames=") + (c.frames ? "true" : "false"),
                                          std::string("CDNameOnly=") + (c.allData ? "true" : "false")},
                                         cameraClip(), frames, options);
        Sidecar typed = cameraClip();
        typed.keys[0].second = c.expected;
        const MetaRun reference = renderMeta(metadataRow(6), typed, frames, options);
        expectRendered(shown);
        expectRendered(reference);
        EXPECT_TRUE(shown.frames == reference.frames);
    }
}

// Items past the tenth key show their keys' values too, up to the twentieth key the render reads.
TEST(MetaDataTexts, EveryKeyTheRecordCarriesShowsItsValue)
{
    Sidecar many;
    for (int n = 1; n <= 20; ++n)
        many.keys.emplace_back("key" + std::to_string(n), "value " + std::to_string(n));
    struct Case {
        int slot;
        int key;
    };
    for (const Case& c : {Case{16, 11}, Case{25, 20}}) {
        SCOPED_TRACE(c.slot);
        const MetaRun shown = renderMeta(metadataRow(c.slot), many);
        Sidecar typed = many;
        typed.keys[0].second = "value " + std::to_string(c.key);
        const MetaRun reference = renderMeta(metadataRow(6), typed);
        expectRendered(shown);
        expectRendered(reference);
        EXPECT_TRUE(shown.frames == reference.frames);
        // A lamp searching that item finds the value.
        const MetaRun lamp = renderMeta(lampOne(c.slot, 1, "value " + std::to_string(c.key)), many);
        expectRendered(lamp);
        EXPECT_EQ(lamp.bgr(100, 60), MetaRun::rgb(255, 0, 8));
    }
}

// Texts from the clip are shown, never used as a format, and cut to the row's 511 characters.
TEST(MetaDataTexts, ClipValuesAreTextsCutToTheirRow)
{
    Sidecar percent = cameraClip();
    percent.keys[0].second = "100% %s%n%d %ls";
    const MetaRun shown = renderMeta(metadataRow(6), percent);
    expectRendered(shown);
    EXPECT_FALSE(changedBox(shown).empty());

    // Right-justified at x = 300, the row ends where its text was cut: 511 W's, not the i's after them.
    Sidecar longer = cameraClip();
    longer.keys[0].second = std::string(511, 'W') + std::string(89, 'i');
    Sidecar cut = cameraClip();
    cut.keys[0].second = std::string(511, 'W');
    const std::vector<std::string> rightJustified = plus(metadataRow(6), {"MD1jR=true", "metadata1.x=300"});
    const MetaRun longRun = renderMeta(rightJustified, longer);
    const MetaRun cutRun = renderMeta(rightJustified, cut);
    expectRendered(longRun);
    expectRendered(cutRun);
    EXPECT_FALSE(changedBox(cutRun).empty());
    EXPECT_TRUE(longRun.frames == cutRun.frames);
}

// A value of millions of characters: its row is the row of its first 511 characters (past 4,194,304 characters
// the row once drew nothing at all), and a lamp's "contains" still finds text at its very end, on every frame
// (lxhost hands the value over as one shared text, and the lamp's answer is kept from frame to frame).
TEST(MetaDataTexts, AValueOfMillionsOfCharactersShowsItsRowAndIsSearchedWhole)
{
    Sidecar huge = cameraClip();
    huge.keys[0].second = std::string(511, 'W') + std::string(4'200'000, 'i') + "TAIL";
    Sidecar cut = cameraClip();
    cut.keys[0].second = std::string(511, 'W');
    const MetaRun hugeRow = renderMeta(metadataRow(6), huge);
    const MetaRun cutRow = renderMeta(metadataRow(6), cut);
    expectRendered(hugeRow);
    expectRendered(cutRow);
    EXPECT_FALSE(changedBox(hugeRow).empty());
    EXPECT_TRUE(hugeRow.frames == cutRow.frames);

    // Three frames each: all alike, as the first.
    const auto sameFrames = [](const MetaRun& run) {
        const std::vector<std::uint8_t> first(run.frames.begin(), run.frames.begin() + frameBytes());
        for (std::size_t at = frameBytes(); at < run.frames.size(); at += frameBytes())
            if (!std::equal(first.begin(), first.end(), run.frames.begin() + static_cast<std::ptrdiff_t>(at)))
                return false;
        return run.frames.size() == 3 * frameBytes();
    };
    const MetaRun tail = renderMeta(plus(lampOne(6, 0, "TAIL"), metadataRow(6)), huge, "1-3");
    ASSERT_EQ(tail.status, 0) << tail.log;
    EXPECT_EQ(tail.bgr(100, 60), MetaRun::rgb(255, 0, 8));
    EXPECT_TRUE(sameFrames(tail));
    // "equals" wants the whole value, not the part a row shows.
    const MetaRun head = renderMeta(lampOne(6, 1, std::string(511, 'W')), huge, "1-3");
    ASSERT_EQ(head.status, 0) << head.log;
    EXPECT_TRUE(changedBox(head).empty());
    EXPECT_TRUE(sameFrames(head));
}

// A text size of 0 gives no text: every row switched on draws nothing, and the render goes on.
TEST(MetaDataTexts, ATextSizeOfNothingDrawsNothing)
{
    const MetaRun run = renderMeta({"enable1=true", "showDest=true", "showSource=true", "TcSize=0", "enable2=true",
                                    "CD1TextSize=0", "enable3=true", "UT1TextSize=0", "enable4=true", "MD1TextSize=0",
                                    assign(md::slotChoiceKey(1), "6"), "enable5=true", "MD2TextSize=-3",
                                    assign(md::slotChoiceKey(2), "6")});
    expectRendered(run);
    EXPECT_TRUE(changedBox(run).empty());
}
