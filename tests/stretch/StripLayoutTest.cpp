// The strip layout's numbers: the growth tables and the worked example of the stretch at
// its page defaults on a 1920-pixel frame, as the effect's description gives them, and the
// strips that must not move.
#include <gtest/gtest.h>

#include "StripLayout.h"

namespace {
using allplugins::growthTable;
using allplugins::stripEdges;
using allplugins::StripLayout;

// Index 15 is the furthest the tables must reach: with strip 4 protected, the model in
// StripStretchModel.h takes edge 20 from index 20 - 4 - 1 = 15.
TEST(StripLayout, GrowthTablesHoldTheirStatedValues)
{
    struct Case {
        const char* label;
        double base, scale;
        int index;
        double value, tolerance;
    };
    // A tolerance of 0.0 demands the exact double, which works because 0.25 and 0.625 have exact
    // binary forms: (1.5^2 - 1) x 0.5 = 0.625. The rounded entries get half a unit of their last
    // decimal.
    const Case cases[] = {
        {"Stretch T0", 1.5, 0.5, 0, 0.0, 0.0},
        {"Stretch T1", 1.5, 0.5, 1, 0.25, 0.0},
        {"Stretch T2", 1.5, 0.5, 2, 0.625, 0.0},
        {"Stretch T9", 1.5, 0.5, 9, 18.72, 0.005},
        {"Stretch T15", 1.5, 0.5, 15, 218.45, 0.005},
        {"DoubleStretch T1", 1.25, 1.0, 1, 0.25, 0.0},
        {"DoubleStretch T9", 1.25, 1.0, 9, 6.45, 0.005},
        {"DoubleStretch T15", 1.25, 1.0, 15, 27.42, 0.005},
        {"DoubleStretch at 0 %", 1.25, 0.0, 15, 0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(growthTable(c.base, c.scale)[static_cast<size_t>(c.index)], c.value, c.tolerance) << c.label;
}

TEST(StripLayout, StretchPageDefaultsOnAFullHdFrame)
{
    StripLayout layout;
    layout.growth = growthTable(1.5, 0.5);
    layout.protectedStrip = 9;
    layout.leftAmount = layout.rightAmount = 26.0f / 5.0f;
    const auto edges = stripEdges(layout, 1920.0f);
    // Edge 0 starts at 0 and moves left by 5.2 x T9 = 5.2 x 18.72 = 97.35; edge 20 moves right
    // from 1920 by 5.2 x T10 = 147.33.
    EXPECT_NEAR(edges[0], -97.35, 0.005);
    EXPECT_NEAR(edges[20], 2067.33, 0.005);
    EXPECT_FLOAT_EQ(edges[9], 864.0f);
    EXPECT_FLOAT_EQ(edges[10], 960.0f);
}

TEST(StripLayout, OnlyTheSideWithAnAmountMovesAndTheProtectedStripNever)
{
    // At 1000 pixels each strip is 50 wide, so edge k rests at 50k. With strip 4 protected, edge 3
    // moves by 20 x 0.25 = 5, from 150 to 145.
    for (int strip = 4; strip <= 14; ++strip) {
        StripLayout layout;
        layout.growth = growthTable(1.25, 1.0);
        layout.protectedStrip = strip;
        layout.leftAmount = 20.0f; // the left page slider at -100
        layout.rightAmount = 0.0f;
        const auto edges = stripEdges(layout, 1000.0f);
        for (int k = 0; k < strip; ++k)
            EXPECT_LT(edges[static_cast<size_t>(k)], 50.0f * static_cast<float>(k)) << strip << ", edge " << k;
        // Starts at the protected strip's own left edge, whose growth is index 0 and therefore
        // zero.
        for (int k = strip; k <= 20; ++k)
            EXPECT_FLOAT_EQ(edges[static_cast<size_t>(k)], 50.0f * static_cast<float>(k)) << strip << ", edge " << k;
    }
}

} // namespace
