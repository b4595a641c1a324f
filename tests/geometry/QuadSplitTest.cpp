// The quad split through lxhost: each quarter shows its source through the shared crop
// window (the middle half of the source, shifted by the centre pad, its y rounded to an
// even line offset above), wrapped at the source's edges; quarters without a source keep
// the input frame; a clip quarter shows its own clip, or white without one.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "CoordinatePicture.h"
#include "KeyAssignment.h"
#include "QuadSplitKeys.h"

namespace geometrytest {
namespace {
namespace quadsplit = allplugins::quadsplit;
using lxtest::assign;

const char* const kQuadSplit = "Lumivex_LXQuadSplit";

// Quarters of 20 x 12; their centres lie 10 and 6 from the frame centre.
constexpr int kWidth = 40;
constexpr int kHeight = 24;
constexpr int kMainTag = 100;
constexpr int kClipTag = 200;

int wrap(int value, int size) { return ((value % size) + size) % size; }

// The quarter of a pixel (0 left top, 1 left bottom, 2 right top, 3 right bottom) and its
// position inside it.
struct InQuarter {
    int quarter, x, y;
};
InQuarter quarterOf(int x, int y)
{
    const int column = x / (kWidth / 2), row = y / (kHeight / 2);
    return {column * 2 + row, x % (kWidth / 2), y % (kHeight / 2)};
}

// At crop 0 a quarter's pixel (x, y) shows the source at (x + W/4 - centre.x, y + H/4 -
// offset), one texel a pixel, wrapped.
Bgra windowColour(const InQuarter& p, int centreX, int lineOffset, int tag)
{
    return coordinateColour(wrap(p.x + kWidth / 4 - centreX, kWidth), wrap(p.y + kHeight / 4 - lineOffset, kHeight),
                            tag);
}

class QuadSplitTest : public ::testing::Test {
protected:
    QuadSplitTest() { input = writeCoordinatePicture(folder, "in.png", kWidth, kHeight, kMainTag); }

    RenderedFrame render(const std::string& settings)
    {
        return renderThroughLxhost(kQuadSplit, kWidth, kHeight, "--input " + input + " " + settings);
    }
    static std::string sources(int first, int second, int third, int fourth)
    {
        const int s[4] = {first, second, third, fourth};
        std::string text;
        for (int q = 0; q < 4; ++q)
            text += " --set " + assign(quadsplit::kSourceKeys[q], std::to_string(s[q]));
        return text;
    }

    lxtest::TemporaryFolder folder{"lumivex-quadsplit"};
    std::string input;
};

TEST_F(QuadSplitTest, TheDefaultsShowTheMiddleOfTheInputInEveryQuarterTwoLinesHigh)
{
    const RenderedFrame out = render("");
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(out.near(x, y, windowColour(quarterOf(x, y), 0, 2, kMainTag), 0)) << out.describe(x, y);
}

TEST_F(QuadSplitTest, OneQuarterShowsTheWindowAndTheOthersKeepTheInput)
{
    const RenderedFrame out = render(sources(quadsplit::kSourceMain, 0, 0, 0));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const InQuarter p = quarterOf(x, y);
            const Bgra expected = p.quarter == 0 ? windowColour(p, 0, 2, kMainTag) : coordinateColour(x, y, kMainTag);
            ASSERT_TRUE(out.near(x, y, expected, 0)) << out.describe(x, y);
        }
}

TEST_F(QuadSplitTest, TheCentreShiftsTheWindowWithItsYRoundedToAnEvenOffsetAbove)
{
    struct Case {
        const char* centreX;
        const char* centreY;
        int shiftX, lineOffset;
    };
    // centre.x past a quarter of the width takes the window over the source's edge.
    const Case cases[] = {
        {"0", "0.9", 0, 2}, {"0", "1.9", 0, 2}, {"0", "2", 0, 4},   {"0", "3", 0, 4},       {"0", "-1", 0, 0},
        {"0", "-2", 0, 0},  {"3", "0", 3, 2},   {"25", "0", 25, 2}, {"-12", "-7", -12, -6},
    };
    // One case a frame, in one run.
    const int frames = static_cast<int>(std::size(cases));
    std::string keys;
    for (int n = 1; n <= frames; ++n)
        keys += keyAt(L"centre.x", n, cases[n - 1].centreX) + keyAt(L"centre.y", n, cases[n - 1].centreY);
    const std::vector<RenderedFrame> out = renderFramesThroughLxhost(
        kQuadSplit, kWidth, kHeight, frames,
        "--input " + writeCoordinateSequence(folder, "seq", kWidth, kHeight, kMainTag, frames) +
            sources(quadsplit::kSourceMain, quadsplit::kSourceMain, 0, 0) + keys);
    for (int n = 0; n < frames; ++n) {
        const Case& c = cases[n];
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth / 2; ++x)
                ASSERT_TRUE(out[n].near(x, y, windowColour(quarterOf(x, y), c.shiftX, c.lineOffset, kMainTag), 0))
                    << "centre (" << c.centreX << ", " << c.centreY << "): " << out[n].describe(x, y);
    }
}

TEST_F(QuadSplitTest, WithEverySourceOffTheOutputIsTheInputAsHanded)
{
    const RenderedFrame out = render(sources(0, 0, 0, 0));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(out.near(x, y, coordinateColour(x, y, kMainTag), 0)) << out.describe(x, y);
}

TEST_F(QuadSplitTest, AClipQuarterShowsItsClipAndAnEmptySelectorGivesWhite)
{
    const std::string clip = writeCoordinatePicture(folder, "clip.png", kWidth, kHeight, kClipTag);
    const RenderedFrame out = render(
        sources(quadsplit::kSourceMain, quadsplit::kSourceClip, quadsplit::kSourceClip, 0) + " --clip Clip2=" + clip);
    const Bgra white{255, 255, 255, 255};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const InQuarter p = quarterOf(x, y);
            const Bgra expected[4] = {windowColour(p, 0, 2, kMainTag), windowColour(p, 0, 2, kClipTag), white,
                                      coordinateColour(x, y, kMainTag)};
            ASSERT_TRUE(out.near(x, y, expected[p.quarter], 0)) << out.describe(x, y);
        }
}

TEST_F(QuadSplitTest, FullCropShowsTheWindowCentreEverywhere)
{
    // The window has no size: every pixel samples s = 0.5 and t = 0.5 - 2 / 24, between
    // texels 19 and 20 across and 9 and 10 down.
    const RenderedFrame out = render("--set " + assign(quadsplit::kCrop, "100"));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(out.near(x, y, coordinateColour(19.5, 9.5, kMainTag), 2)) << out.describe(x, y);
}

} // namespace
} // namespace geometrytest
