// The progress line's share of the box, held to the box whatever the frame numbers, and the line it draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <lx2d/Bitmap.h>
#include <lx2d/Graphics.h>

#include "ProgressLine.h"

using namespace allplugins;

TEST(ProgressLine, TheShareIsFrameOverLastHeldToTheBox)
{
    struct Case {
        const char* name;
        int frame, last;
        float share;
        int lengthOver200;
    };
    const Case cases[] = {
        {"first frame", 0, 100, 0.0f, 0},
        {"a quarter", 25, 100, 0.25f, 50},
        {"a third, truncated", 1, 3, 1.0f / 3.0f, 66},
        {"last frame", 100, 100, 1.0f, 200},
        {"past the last", 150, 100, 1.0f, 200},
        {"before the first", -10, 100, 0.0f, 0},
        {"clip of length 0", 5, 0, 0.0f, 0},
        {"negative length", 5, -3, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(progressShare(c.frame, c.last), c.share);
        EXPECT_EQ(progressFillLength(c.frame, c.last, 200.0f), c.lengthOver200);
    }
}

namespace {
constexpr lx2d::ARGB kFill = 0xFFFFC802;

// Columns of row y of a 60 x 9 transparent picture that the fill coloured.
std::vector<int> filledColumns(int frame, int last, int y = 4)
{
    std::vector<std::uint32_t> pixels(60 * 9, 0);
    lx2d::Bitmap bitmap(60, 9, 60 * 4, lx2d::PixelFormat32bppARGB, reinterpret_cast<std::uint8_t*>(pixels.data()));
    {
        lx2d::Graphics graphics(&bitmap);
        // From x 2.5 with a stub of 1 over a box 40 wide, 3 pixels thick about row 4. Pixel i lies at world i, so
        // the half-pixel ends and the edges at 2.5 and 5.5 fall between pixel centres.
        drawProgressFill(graphics, 2.5f, 4.0f, 1.0f, frame, last, 40.0f, 3.0f, kFill);
    }
    std::vector<int> columns;
    for (int x = 0; x < 60; ++x)
        if (pixels[static_cast<size_t>(y) * 60 + x] == kFill)
            columns.push_back(x);
    return columns;
}
} // namespace

TEST(ProgressLine, TheFillRunsFromItsStartByTheStubAndTheShare)
{
    // Half way: from 2.5 to 2.5 + 1 + 20 = 23.5, the pixels 3 to 23.
    const std::vector<int> half = filledColumns(5, 10);
    ASSERT_FALSE(half.empty());
    EXPECT_EQ(half.front(), 3);
    EXPECT_EQ(half.back(), 23);
    EXPECT_EQ(half.size(), 21u);
    // Three rows thick: 3, 4 and 5, none beyond.
    EXPECT_FALSE(filledColumns(5, 10, 3).empty());
    EXPECT_FALSE(filledColumns(5, 10, 5).empty());
    EXPECT_TRUE(filledColumns(5, 10, 2).empty());
    EXPECT_TRUE(filledColumns(5, 10, 6).empty());

    // A clip of length 0 draws the stub only, and a frame past the end stops at the box's end.
    EXPECT_EQ(filledColumns(5, 0), (std::vector<int>{3}));
    EXPECT_EQ(filledColumns(50, 10).back(), 43);
}
