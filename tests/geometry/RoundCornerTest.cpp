// The rounded corners through lxhost: the picture at its own place inside the window
// between the two corner handles, panned by the centre handle (repeating at the frame's
// edges), transparent black outside; a soft band fades the edge in; each corner toggle
// rounds the corner of that name as seen in the picture.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "CoordinatePicture.h"
#include "KeyAssignment.h"
#include "RoundCornerKeys.h"

namespace geometrytest {
namespace {
namespace roundcorner = allplugins::roundcorner;
using lxtest::assign;

const char* const kRoundCorner = "Lumivex_LXRoundCorner";
constexpr int kWidth = 40;
constexpr int kHeight = 24;
constexpr int kTag = 100;
const Bgra kTransparent{0, 0, 0, 0};

int wrap(int value, int size) { return ((value % size) + size) % size; }

// The window's corners in picture pixels, and square corners without a band unless a test
// says otherwise.
std::string window(int left, int top, int right, int bottom)
{
    return " --set bottomLeft.x=" + std::to_string(left) + " --set bottomLeft.y=" + std::to_string(bottom) +
           " --set topRight.x=" + std::to_string(right) + " --set topRight.y=" + std::to_string(top);
}

class RoundCornerTest : public ::testing::Test {
protected:
    RoundCornerTest() { input = writeCoordinatePicture(folder, "in.png", kWidth, kHeight, kTag); }

    RenderedFrame render(const std::string& settings)
    {
        return renderThroughLxhost(kRoundCorner, kWidth, kHeight, "--input " + input + " " + settings);
    }
    // Frames 1 to `frames` of the picture, a case a frame.
    std::vector<RenderedFrame> renderSequence(int frames, const std::string& settings)
    {
        const std::string sequence = writeCoordinateSequence(folder, "seq", kWidth, kHeight, kTag, frames);
        return renderFramesThroughLxhost(kRoundCorner, kWidth, kHeight, frames, "--input " + sequence + settings);
    }

    lxtest::TemporaryFolder folder{"lumivex-roundcorner"};
    std::string input;
};

TEST_F(RoundCornerTest, TheWindowShowsThePictureAtItsOwnPlaceMovedByThePanOnce)
{
    struct Case {
        int left, top, right, bottom, panX, panY;
    };
    // The top-left quarter; a window in the middle panned right and up, which takes its
    // left part past the frame's left edge to repeat the right side.
    const Case cases[] = {{0, 0, 20, 12, 0, 0}, {6, 4, 30, 20, 9, -3}, {2, 2, 38, 22, -5, 7}};
    // One case a frame, in one run.
    const int frames = static_cast<int>(std::size(cases));
    std::string keys;
    for (int n = 1; n <= frames; ++n) {
        const Case& c = cases[n - 1];
        const auto at = [&](const wchar_t* key, int value) { return keyAt(key, n, std::to_string(value)); };
        keys += at(L"bottomLeft.x", c.left) + at(L"bottomLeft.y", c.bottom) + at(L"topRight.x", c.right) +
                at(L"topRight.y", c.top) + at(L"centre.x", c.panX) + at(L"centre.y", c.panY);
    }
    const std::vector<RenderedFrame> out = renderSequence(frames, " --set " + assign(roundcorner::kSoft, "0") + keys);
    for (int n = 0; n < frames; ++n) {
        const Case& c = cases[n];
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                const Bgra expected = inside
                                          ? coordinateColour(wrap(x - c.panX, kWidth), wrap(y - c.panY, kHeight), kTag)
                                          : kTransparent;
                ASSERT_TRUE(out[n].near(x, y, expected, 0))
                    << "pan (" << c.panX << ", " << c.panY << "): " << out[n].describe(x, y);
            }
    }
}

TEST_F(RoundCornerTest, TheSoftBandFadesFromTransparentBlackAtTheOutline)
{
    // A 4-pixel band, blending off: colour and alpha both scale with the share of the way
    // in (0 at the outline, 0.999 at the band's inner side); the inside is the picture.
    const RenderedFrame out = render(window(10, 6, 30, 18) + " --set " + assign(roundcorner::kSoft, "4"));
    for (int x : {10, 11, 12, 13}) {
        const double share = 0.999 * (x - 10 + 0.5) / 4.0;
        const Bgra picture = coordinateColour(x, 12, kTag);
        EXPECT_TRUE(out.near(x, 12, {picture.b * share, picture.g * share, picture.r * share, 255 * share}, 2))
            << out.describe(x, 12);
    }
    EXPECT_TRUE(out.near(20, 12, coordinateColour(20, 12, kTag), 0)) << out.describe(20, 12);
    EXPECT_TRUE(out.near(9, 12, kTransparent, 0)) << out.describe(9, 12);
}

TEST_F(RoundCornerTest, EachToggleRoundsTheCornerOfItsNameAsSeenInThePicture)
{
    struct Corner {
        const wchar_t* key;
        int x, y; // the window's pixel in that corner
    };
    const Corner corners[] = {
        {roundcorner::kTopLeft, 10, 6},
        {roundcorner::kTopRight, 29, 6},
        {roundcorner::kBottomLeft, 10, 17},
        {roundcorner::kBottomRight, 29, 17},
    };
    // Radius 100 rounds with half the window's shorter side (6): the corner pixel's
    // centre lies 7.8 from the arc's centre and is cut off; the pixel two in along the
    // diagonal (4.9 from it) stays. Radius 50 rounds with 3: the corner pixel (3.5 from
    // the arc's centre) is cut off, the next one in (2.1) stays.
    // A stored facet count far above the slider's is held at its 20 (asked for as such, a
    // corner's points would not fit in memory).
    struct Radius {
        const char* value;
        int keptStep;
        const char* facets;
    };
    const Radius radii[] = {{"100", 2, "16"}, {"50", 1, "16"}, {"100", 2, "1e9"}};
    const int frames = static_cast<int>(std::size(radii));
    std::string radiusKeys;
    for (int n = 1; n <= frames; ++n)
        radiusKeys += keyAt(roundcorner::kRadius, n, radii[n - 1].value) +
                      keyAt(roundcorner::kFacets, n, radii[n - 1].facets);
    for (const Corner& rounded : corners) {
        const std::vector<RenderedFrame> out = renderSequence(frames, window(10, 6, 30, 18) + " --set " +
                                                                          assign(roundcorner::kSoft, "0") + " --set " +
                                                                          assign(rounded.key, "true") + radiusKeys);
        for (int n = 0; n < frames; ++n) {
            for (const Corner& c : corners) {
                const bool cut = &c == &rounded;
                const Bgra expected = cut ? kTransparent : coordinateColour(c.x, c.y, kTag);
                EXPECT_TRUE(out[n].near(c.x, c.y, expected, 0))
                    << "radius " << radii[n].value << ", facets " << radii[n].facets << ", corner " << rounded.x << ","
                    << rounded.y << ": " << out[n].describe(c.x, c.y);
            }
            const int step = radii[n].keptStep;
            const int inX = rounded.x + (rounded.x < 20 ? step : -step);
            const int inY = rounded.y + (rounded.y < 12 ? step : -step);
            EXPECT_TRUE(out[n].near(inX, inY, coordinateColour(inX, inY, kTag), 0)) << out[n].describe(inX, inY);
        }
    }
}

} // namespace
} // namespace geometrytest
