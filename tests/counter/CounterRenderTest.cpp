// The counter through lxhost: the render entry's refusal of a text without "~", the number text as it lands in
// the picture, the global opacity, the background box and the text shadow where their pads put them.
#include <string>
#include <vector>

#include "CounterHost.h"

using namespace countertest;
using lxtest::assign;

namespace {
// The plug-in logs it on its error channel; the run goes on, so it is shown as a warning.
const std::string kErrorLine = "warning: [LX - Counter] error: no ~ in source string";
const std::string kWarningLine =
    "warning: [LX - Counter] error: there MUST be a tilde (~) in your text to mark where the number goes";

std::size_t frameBytes() { return std::size_t(kWidth) * kHeight * 4; }
} // namespace

TEST(CounterRender, ATextWithoutTildeLeavesEveryFrameAsItCameAndSaysWhy)
{
    const CounterRun run = renderCounter({assign(counter::kText, "profit")}, "1-3");
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frameCount(), 3u);
    for (std::size_t i = 0; i < run.frames.size(); i += 4)
        ASSERT_EQ(CounterRun::packed(run.frames[i], run.frames[i + 1], run.frames[i + 2], run.frames[i + 3]),
                  CounterRun::packed(kBlue, kGreen, kRed))
            << "byte " << i;
    // Both lines on every frame, and no other complaint.
    EXPECT_EQ(run.linesEqual(kErrorLine), 3) << run.log;
    EXPECT_EQ(run.linesEqual(kWarningLine), 3) << run.log;
    EXPECT_EQ(run.log.find("no ~ in source string 2D"), std::string::npos) << run.log;
}

TEST(CounterRender, ATextWithTildeIsDrawnOverThePicture)
{
    const CounterRun run = renderCounter({assign(counter::kText, "$~ profit"), assign(counter::kCounter, "42")});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frames.size(), frameBytes());
    EXPECT_FALSE(changedBox(run).empty());
    EXPECT_EQ(run.log.find("[LX - Counter] error"), std::string::npos) << run.log;
    // The white face shows at full strength somewhere.
    bool white = false;
    for (int y = 0; y < kHeight && !white; ++y)
        for (int x = 0; x < kWidth && !white; ++x)
            white = run.bgra(x, y) == CounterRun::packed(255, 255, 255);
    EXPECT_TRUE(white);
}

// The number written in a format comes out pixel for pixel as the same characters typed around the "~" of a
// plain, unpadded number: the formats are checked in the picture, against texts written out by hand.
TEST(CounterRender, TheNumberIsWrittenAsTheFormatSays)
{
    struct Case {
        const char* name;
        std::vector<std::string> formatted;
        std::vector<std::string> typed;
    };
    const Case cases[] = {
        {"thousands",
         {assign(counter::kThousands, "true"), assign(counter::kCounter, "1234567")},
         {assign(counter::kText, "1,234,~"), assign(counter::kCounter, "567")}},
        {"decimal point",
         {assign(counter::kDecimalPoint, "true"), assign(counter::kCounter, "12345")},
         {assign(counter::kText, "123.~"), assign(counter::kCounter, "45")}},
        {"padded to eight",
         {assign(counter::kThousands, "true"), assign(counter::kCounter, "1000"), assign(counter::kPadNumbers, "8")},
         {assign(counter::kText, "   1,00~"), assign(counter::kCounter, "0")}},
        // 1e15, the page's maximum, is held by the float parameter as 999999986991104: beyond 32 bits.
        {"beyond 32 bits",
         {assign(counter::kCounter, "1e15")},
         {assign(counter::kText, "99999998699110~"), assign(counter::kCounter, "4")}},
        // A width stored far beyond the page's 3 to 12 is held to 12 (a billion spaces would exhaust memory).
        {"padding held to twelve",
         {assign(counter::kCounter, "42"), assign(counter::kPadNumbers, "1e9")},
         {assign(counter::kText, "          4~"), assign(counter::kCounter, "2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CounterRun formatted = renderCounter(c.formatted);
        const CounterRun typed = renderCounter(c.typed);
        ASSERT_EQ(formatted.status, 0) << formatted.log;
        ASSERT_EQ(typed.status, 0) << typed.log;
        ASSERT_EQ(formatted.frames.size(), frameBytes());
        EXPECT_FALSE(changedBox(formatted).empty());
        EXPECT_TRUE(formatted.frames == typed.frames);
    }
}

// Global opacity 0 hides every part the page can switch on, in both drawing modes: the input stays as it was.
TEST(CounterRender, NoOpacityLeavesTheInput)
{
    const std::vector<std::string> everything = {
        "tShadowON=true",    "tOutlineON=true",   "BorderWidth=8",     "faceGradON=true",   "borderGradON=true",
        "tBoxON=true",       "tBoxBorderON=true", "tBoxShadowON=true", "gradON=true",       "boxGradON=true",
        "boxGradOpac=100",   "BoxTrimX=20",       "BorderColor=0,0,0", "ShadowColor=0,0,0", "BoxColor1=0,0,0.5",
        "BoxColor2=0.1,1,1", "TextShadow.x=-10",  "TextShadow.y=0",    "BoxShadow.x=40",    "BoxShadow.y=5"};
    for (const char* quality : {"quality=true", "best=true"}) {
        SCOPED_TRACE(quality);
        std::vector<std::string> settings = everything;
        settings.push_back(quality);
        const CounterRun shown = renderCounter(settings);
        ASSERT_EQ(shown.status, 0) << shown.log;
        EXPECT_FALSE(changedBox(shown).empty());

        settings.push_back(assign(counter::kFade, "0"));
        const CounterRun hidden = renderCounter(settings);
        ASSERT_EQ(hidden.status, 0) << hidden.log;
        ASSERT_EQ(hidden.frames.size(), frameBytes());
        EXPECT_TRUE(changedBox(hidden).empty());
    }
}

// The box starts at the text's layout point, moved by "BoxMoveX", and is filled with its start colour; the face
// is off so that only the box shows. Its corner is a single pixel ("radius" 1 of a 20-pixel text).
TEST(CounterRender, TheBoxSitsAtTheLayoutPointInItsColour)
{
    const std::vector<std::string> box = {"tFaceON=false", "tBoxON=true", "gradON=false", "BoxColor1=0,0.5,1",
                                          "BoxAlpha1=255", "radius=1",    "BoxTrimX=40"};
    // 0.5 of 255 is truncated to 127.
    const std::uint32_t boxColour = CounterRun::packed(255, 127, 0);

    const CounterRun still = renderCounter(box);
    ASSERT_EQ(still.status, 0) << still.log;
    ASSERT_EQ(still.frames.size(), frameBytes());
    EXPECT_EQ(still.bgra(kLayoutX + 3, kLayoutY + 3), boxColour);
    EXPECT_EQ(still.bgra(kLayoutX + 40, kLayoutY + 3), boxColour);
    EXPECT_TRUE(still.untouched(kLayoutX - 3, kLayoutY + 3));
    EXPECT_TRUE(still.untouched(kLayoutX + 3, kLayoutY - 3));
    EXPECT_EQ(changedBox(still).left, kLayoutX);
    EXPECT_EQ(changedBox(still).top, kLayoutY);

    std::vector<std::string> moved = box;
    moved.push_back("BoxMoveX=10");
    const CounterRun shifted = renderCounter(moved);
    ASSERT_EQ(shifted.status, 0) << shifted.log;
    EXPECT_TRUE(shifted.untouched(kLayoutX + 3, kLayoutY + 3));
    EXPECT_EQ(shifted.bgra(kLayoutX + 13, kLayoutY + 3), boxColour);
    EXPECT_EQ(changedBox(shifted).left, kLayoutX + 10);
}

// The shadow's pad counts from the text's pad in percent of the text height, less (46, -4): at (-14, -4) it lies
// under the text; 100 and 25 further on it is 20 and 5 pixels away. Its alpha is read as a percent of the page's
// 0 to 255 and saturates rather than wrapping round (255 percent would wrap to 138 in a byte): the page's default
// 255 draws as fully as 200, with the shadow's own colour where it covers.
TEST(CounterRender, TheShadowSitsWhereItsPadSaysAtFullStrength)
{
    auto shadowAt = [](float x, float y, const char* alpha) {
        return renderCounter({"tFaceON=false", "tShadowON=true", "ShadowColor=1,0,0",
                              std::string("TextShadowAlpha=") + alpha, "TextShadow.x=" + std::to_string(x),
                              "TextShadow.y=" + std::to_string(y)});
    };
    const CounterRun under = shadowAt(-14, -4, "255");
    const CounterRun away = shadowAt(86, 21, "255");
    ASSERT_EQ(under.status, 0) << under.log;
    ASSERT_EQ(away.status, 0) << away.log;
    const ChangedBox a = changedBox(under), b = changedBox(away);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(b.left - a.left, 20);
    EXPECT_EQ(b.right - a.right, 20);
    EXPECT_EQ(b.top - a.top, 5);
    EXPECT_EQ(b.bottom - a.bottom, 5);
    bool red = false;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x)
            red |= under.bgra(x, y) == CounterRun::packed(0, 0, 255);
    EXPECT_TRUE(red);

    const CounterRun twoHundred = shadowAt(-14, -4, "200");
    ASSERT_EQ(twoHundred.status, 0) << twoHundred.log;
    EXPECT_TRUE(twoHundred.frames == under.frames);
}
