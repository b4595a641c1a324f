/*
 * Tests drawRoundedBox by drawing onto small transparent targets and reading pixels back. Most
 * checks go through covered(), which reduces a target to the bounds and number of its painted
 * pixels, while single pixels settle which colour or layer ended up where. The three trailing
 * flags of each call choose shadow, fill and outline in that order, so a test can draw one part
 * alone or combine them. The expected coordinates follow from the box's place and size plus, for a
 * shadow, its offset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DrawTarget.h"
#include "image/RoundedBox.h"
#include "lx2d/Brush.h"
#include "lx2d/Pen.h"

using namespace allplugins;
using lxtest::DrawTarget;

namespace {

const lx2d::SolidBrush kRed(lx2d::Color(255, 255, 0, 0));
const lx2d::SolidBrush kBlack(lx2d::Color(255, 0, 0, 0));

struct Box {
    // Start values lie outside any target used here, so the first painted pixel replaces all four.
    // With nothing painted they stay as they are, and pixels == 0 is the sign to test. Being
    // inclusive, a box 40 wide from 10 ends at right == 49.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
    int pixels = 0;
};

// Bounding box and count of the pixels with alpha above a threshold.
Box covered(const DrawTarget& t, int width, int height, int threshold = 0)
{
    Box b;
    // The comparison is strict: threshold 0 counts any trace of paint, and 249 counts only alpha
    // 250 and up. Subtracting the second count from the first leaves the partly covered pixels.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (t.alpha(x, y) > threshold) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.pixels;
            }
    return b;
}

// Draws only the fill, on a fresh target each call, so results for different corners can be
// compared. The 40 x 20 box at (10, 10) covers columns 10 to 49 and rows 10 to 29.
std::unique_ptr<DrawTarget> filled(int corner)
{
    auto t = std::make_unique<DrawTarget>(60, 40, 0);
    drawRoundedBox(t->graphics, 10, 10, 40, 20, 0, 0, corner, 1.0f, nullptr, &kRed, nullptr, false, true, false);
    return t;
}

} // namespace

TEST(ImageRoundedBox, FillCoversTheBoxWithRoundedCorners)
{
    for (int corner : {0, 8, 20}) {
        const auto t = filled(corner);
        const Box b = covered(*t, 60, 40);
        EXPECT_EQ(b.left, 10) << corner;
        EXPECT_EQ(b.top, 10) << corner;
        EXPECT_EQ(b.right, 49) << corner;
        EXPECT_EQ(b.bottom, 29) << corner;
        EXPECT_EQ(t->pixel(30, 20), 0xFFFF0000u);
        // The shift leaves the alpha byte. Pixel (12, 12) lies two pixels in from both edges:
        // corner 8 still covers it, while corner 20, as large as the box is high, cuts it away.
        EXPECT_EQ(t->pixel(12, 12) >> 24, corner == 20 ? 0u : 255u) << corner;
    }
    // Corner 0 still draws quarter arcs of one pixel: practically square.
    EXPECT_GE(covered(*filled(0), 60, 40).pixels, 40 * 20 - 4);
    EXPECT_GT(covered(*filled(0), 60, 40).pixels, covered(*filled(8), 60, 40).pixels);
    EXPECT_GT(covered(*filled(8), 60, 40).pixels, covered(*filled(20), 60, 40).pixels);
}

TEST(ImageRoundedBox, CornersAreLimitedToTheHeight)
{
    const auto atHeight = filled(20);
    // A corner of 1000 must be cut down to the box height of 20, giving the same picture pixel for
    // pixel.
    const auto huge = filled(1000);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(huge->pixel(x, y), atHeight->pixel(x, y)) << x << "," << y;
    EXPECT_EQ(filled(-5)->pixel(11, 11), filled(0)->pixel(11, 11));
}

TEST(ImageRoundedBox, OutlineOnly)
{
    lx2d::Pen pen(lx2d::Color(255, 0, 0, 255), 1.0f);
    DrawTarget t(60, 40, 0);
    // Both brushes are passed although their flags are off, so the empty centre at (30, 20) shows
    // that the flags decide, not the brushes.
    drawRoundedBox(t.graphics, 10, 10, 40, 20, 0, 0, 8, 1.0f, &kBlack, &kRed, &pen, false, false, true);
    const Box b = covered(t, 60, 40);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(t.pixel(10, 20), 0xFF0000FFu);
    EXPECT_EQ(t.pixel(30, 10), 0xFF0000FFu);
    EXPECT_EQ(t.alpha(30, 20), 0);
}

TEST(ImageRoundedBox, ShadowOnlyIsTheSoftenedBoxOffset)
{
    DrawTarget t(100, 70, 0);
    drawRoundedBox(t.graphics, 10, 10, 40, 20, 20, 20, 8, 1.0f, &kBlack, &kRed, nullptr, true, false, false);
    // The box moved by (20, 20) to (30, 30, 40, 20), its edge softened by a few pixels.
    const Box b = covered(t, 100, 70);
    // The limits allow the soft edge to reach about four or five pixels beyond the moved box,
    // whose exact columns are 30 to 69 and rows 30 to 49.
    EXPECT_GE(b.left, 26);
    EXPECT_LE(b.left, 30);
    EXPECT_GE(b.top, 26);
    EXPECT_LE(b.top, 30);
    EXPECT_GE(b.right, 69);
    EXPECT_LE(b.right, 74);
    EXPECT_GE(b.bottom, 49);
    EXPECT_LE(b.bottom, 54);
    // This area lies four pixels inside each edge, for example 30 + 4 = 34 and 69 - 4 = 65, where
    // softening must no longer thin the shadow noticeably.
    for (int y = 34; y < 46; ++y)
        for (int x = 34; x < 66; ++x)
            ASSERT_GE(t.alpha(x, y), 250) << x << "," << y;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(t.pixel(x, y) & 0x00FFFFFFu, 0u) << "shadow pixels are black";
    // Nothing but the shadow: the box's own place is empty.
    EXPECT_EQ(t.alpha(15, 15), 0);
    // Some pixels are partly covered: the edge is soft.
    EXPECT_GT(covered(t, 100, 70).pixels - covered(t, 100, 70, 249).pixels, 40);
}

TEST(ImageRoundedBox, SmallerScaleGivesASofterShadow)
{
    DrawTarget sharp(100, 70, 0);
    drawRoundedBox(sharp.graphics, 10, 10, 40, 20, 20, 20, 8, 1.0f, &kBlack, nullptr, nullptr, true, false, false);
    DrawTarget soft(100, 70, 0);
    drawRoundedBox(soft.graphics, 10, 10, 40, 20, 20, 20, 8, 0.25f, &kBlack, nullptr, nullptr, true, false, false);
    // Column 25 is five pixels left of the shadow's edge at 30: out of reach at scale 1, but
    // within the wider blur at scale 0.25.
    EXPECT_EQ(sharp.alpha(25, 40), 0);
    EXPECT_GT(soft.alpha(25, 40), 10);
    const int sharpEdge = covered(sharp, 100, 70).pixels - covered(sharp, 100, 70, 249).pixels;
    const int softEdge = covered(soft, 100, 70).pixels - covered(soft, 100, 70, 249).pixels;
    EXPECT_GT(softEdge, 2 * sharpEdge);
}

TEST(ImageRoundedBox, FillLiesOverTheShadow)
{
    DrawTarget t(80, 50, 0);
    // The box covers columns 10 to 49 and rows 10 to 29, the shadow 20 to 59 and 15 to 34. The
    // three points checked below come from these ranges.
    drawRoundedBox(t.graphics, 10, 10, 40, 20, 10, 5, 4, 1.0f, &kBlack, &kRed, nullptr, true, true, false);
    EXPECT_EQ(t.pixel(40, 20), 0xFFFF0000u); // box and shadow overlap: the fill is on top
    EXPECT_EQ(t.pixel(15, 15), 0xFFFF0000u); // box only
    EXPECT_EQ(t.pixel(55, 32) & 0x00FFFFFFu, 0u);
    EXPECT_GE(t.alpha(55, 32), 250); // shadow only
}

TEST(ImageRoundedBox, NothingWithoutFlagsBrushesOrScale)
{
    // The three calls share one target, so a mark left by any of them fails the single check at
    // the end.
    DrawTarget t(60, 40, 0);
    drawRoundedBox(t.graphics, 10, 10, 40, 20, 5, 5, 8, 1.0f, &kBlack, &kRed, nullptr, false, false, false);
    drawRoundedBox(t.graphics, 10, 10, 40, 20, 5, 5, 8, 1.0f, nullptr, nullptr, nullptr, true, true, true);
    drawRoundedBox(t.graphics, 10, 10, 40, 20, 5, 5, 8, 0.0f, &kBlack, nullptr, nullptr, true, false, false);
    EXPECT_EQ(covered(t, 60, 40).pixels, 0);
}

// A shadow whose surface would pass the layer limit is drawn at a lower resolution, and says so; the box
// itself is drawn as asked.
TEST(ImageRoundedBox, HugeShadowSurfaceIsMadeSmaller)
{
    DrawTarget t(60, 40, 0);
    EXPECT_FALSE(drawRoundedBox(t.graphics, 10, 10, 40, 20, 5, 5, 8, 1.0f, &kBlack, &kRed, nullptr, true, true, false));
    DrawTarget huge(60, 40, 0);
    // The box spans columns -10000 to 9999 and rows -1000 to 999, so the whole target lies inside
    // it and its centre must be plain fill.
    EXPECT_TRUE(drawRoundedBox(huge.graphics, -10000, -1000, 20000, 2000, 5, 5, 8, 1.0f, &kBlack, &kRed, nullptr, true,
                               true, false));
    EXPECT_EQ(huge.pixel(30, 20), 0xFFFF0000u);
}
