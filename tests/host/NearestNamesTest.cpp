// The edit distance behind every "did you mean": distances worked out by hand, and which
// names are near enough to offer.
#include <gtest/gtest.h>

#include "lxhost/NearestNames.h"

using lxhost::didYouMean;
using lxhost::editDistance;
using lxhost::nearestNames;

TEST(NearestNames, EditDistanceCountsCharactersAndIgnoresCase)
{
    struct Case {
        const char* a;
        const char* b;
        size_t distance;
    };
    const Case cases[] = {
        {"", "", 0},
        {"abc", "", 3},
        {"kitten", "sitting", 3}, // k->s, e->i, +g
        {"CCIR", "ccir", 0},
        {"CCIR", "CCRI", 1}, // one swap of neighbours
        {"gain", "gian", 1},
        // A swap counts once, but a swapped pair is not edited again: "ca" -> "ac" -> "abc"
        // would be 2, the optimal alignment counts 3 (delete c, keep a, insert b, c).
        {"ca", "abc", 3},
        {"\xc3\xa9", "e", 1}, // é is one character of two bytes
        {"\xc3\xa9t\xc3\xa9", "ete", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(editDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
}

TEST(NearestNames, OnlyNamesWithinAThirdOfTheWordAreOfferedNearestFirst)
{
    struct Case {
        std::string wanted;
        std::vector<std::string> candidates;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        // One edit is always allowed, even in a short name.
        {"x", {"y", "xy", "abc"}, {"y", "xy"}},
        // "gains" is two edits from "gian": more than a third of four letters.
        {"gian", {"mode", "gains", "gain", "Gain"}, {"gain", "Gain"}},
        // Nearest first, ties in the candidates' order, each name once, three at most.
        {"strength",
         {"strenght", "strengths", "strength2", "Strenght", "length", "strenght"},
         {"strenght", "strengths", "strength2"}},
        {"Scanlnes", {"Monochrome", "Scanlines", "Lumivex_LXgpuScanlines"}, {"Scanlines"}},
        {"zzzzzz", {"gain", "mode"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearestNames(c.wanted, c.candidates), c.offered) << c.wanted;
}

TEST(NearestNames, DidYouMeanNamesOneTwoOrThree)
{
    EXPECT_EQ(didYouMean("lst", {"list", "page", "render"}), " (did you mean list?)");
    EXPECT_EQ(didYouMean("r", {"r1", "r2"}), " (did you mean r1 or r2?)");
    EXPECT_EQ(didYouMean("r", {"r1", "r2", "r3", "r4"}), " (did you mean r1, r2 or r3?)");
    EXPECT_EQ(didYouMean("dance", {"list", "page", "render"}), "");
}
