// Stretch and DoubleStretch through lxhost, as a user renders them: the page built, values
// set with --set, raw frames in and out. Geometry is checked on a ramp against the model of
// StripStretchModel.h; identity, squeeze and the protected strip on random pictures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DoubleStretchKeys.h"
#include "StretchKeys.h"
#include "StripStretchKeys.h"
#include "StripStretchModel.h"

namespace stretchtest {
namespace {
namespace keys = allplugins::stripstretch;
namespace stretch = allplugins::stretch;
namespace doublestretch = allplugins::doublestretch;
using lxtest::assign;

const std::string kStretch = "Lumivex_LXStretch";
const std::string kDoubleStretch = "Lumivex_LXDoubleStretch";

std::string on(const wchar_t* key) { return assign(key, "true"); }

// Models of the two plug-ins: the Stretch growth and amount from "StretchX"; the
// DoubleStretch growth scaled by "stretchBoth" percent, its left amount turned round.
Model stretchModel(double amount, int strip, double trim, double squeeze)
{
    return Model{
        .left = amount / 5.0, .right = amount / 5.0, .protectedStrip = strip, .trim = trim, .squeeze = squeeze};
}
Model doubleStretchModel(double both, double left, double right, int strip, double trim, double squeeze)
{
    return Model{.growthBase = 1.25,
                 .growthScale = both / 100.0,
                 .left = -left / 5.0,
                 .right = right / 5.0,
                 .protectedStrip = strip,
                 .trim = trim,
                 .squeeze = squeeze};
}

// Each case of a table is a test of its own, so that the lxhost runs spread over the
// test runner's jobs; the case's name names it.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct IdentityCase {
    std::string name;
    std::string plugin;
    std::vector<std::string> sets;
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

class NoStretchNoSqueezeNoTrim : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(NoStretchNoSqueezeNoTrim, GivesTheInputBack)
{
    // One width that the 20 strips divide evenly and one whose strip edges fall inside
    // pixels.
    for (const int width : {60, 53}) {
        const Frame input = randomFrame(width, 3, 7u + static_cast<unsigned>(width));
        const Frame out = renderThrough(GetParam().plugin, input, GetParam().sets);
        EXPECT_EQ(out.bytes, input.bytes) << "width " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(
    StripStretch, NoStretchNoSqueezeNoTrim,
    ::testing::Values(
        IdentityCase{"Stretch",
                     kStretch,
                     {assign(stretch::kStretch, "0"), assign(stretch::kTrim, "0"), assign(keys::kSqueeze, "1")}},
        IdentityCase{"DoubleStretchBothAmountsZero",
                     kDoubleStretch,
                     {assign(doublestretch::kStretchLeft, "0"), assign(doublestretch::kStretchRight, "0"),
                      assign(keys::kSqueeze, "1")}},
        IdentityCase{"DoubleStretchGrowthZeroPercent", kDoubleStretch, {assign(doublestretch::kStretchBoth, "0")}}),
    caseName<IdentityCase>);

TEST(StripStretchRender, HalfSqueezeLeavesTransparentSidesAndAveragesColumnPairs)
{
    for (const std::string& plugin : {kStretch, kDoubleStretch}) {
        const Frame input = randomFrame(40, 4, 11u);
        const std::vector<std::string> sets =
            plugin == kStretch
                ? std::vector<std::string>{assign(stretch::kStretch, "0"), assign(stretch::kTrim, "0"),
                                           assign(keys::kSqueeze, "0.5")}
                : std::vector<std::string>{assign(doublestretch::kStretchBoth, "0"), assign(keys::kSqueeze, "0.5")};
        const Frame out = renderThrough(plugin, input, sets);
        ASSERT_EQ(out.width, 40) << plugin;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 10; ++x)
                for (const int side : {x, 39 - x})
                    for (int c = 0; c < 4; ++c)
                        EXPECT_EQ(out.at(side, y)[c], 0) << plugin << ": column " << side << " row " << y;
            // Output column 10 + j shows the middle of input columns 2j and 2j + 1.
            for (int j = 0; j < 20; ++j)
                for (int c = 0; c < 4; ++c) {
                    const double mean = (input.at(2 * j, y)[c] + input.at(2 * j + 1, y)[c]) / 2.0;
                    EXPECT_NEAR(out.at(10 + j, y)[c], mean, 1.0)
                        << plugin << ": column " << 10 + j << " row " << y << " channel " << c;
                }
        }
    }
}

struct ModelCase {
    std::string name;
    std::string plugin;
    std::vector<std::string> sets;
    Model model;
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class StripsOnARamp : public ::testing::TestWithParam<ModelCase> {};

TEST_P(StripsOnARamp, FollowTheModel)
{
    expectRampMatches(renderThrough(GetParam().plugin, rampFrame(200, 2), GetParam().sets), GetParam().model,
                      GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    StripStretch, StripsOnARamp,
    ::testing::Values(
        // A new effect: the page's defaults.
        ModelCase{"StretchPageDefaults", kStretch, {}, stretchModel(26, 9, -25, 0.75)},
        ModelCase{"StretchFarLeft",
                  kStretch,
                  {on(keys::kBias1), assign(stretch::kStretch, "40"), assign(stretch::kTrim, "0"),
                   assign(keys::kSqueeze, "1")},
                  stretchModel(40, 4, 0, 1)},
        ModelCase{"StretchLeftOfCentre",
                  kStretch,
                  {on(keys::kBias2), assign(stretch::kStretch, "15"), assign(stretch::kTrim, "12.5")},
                  stretchModel(15, 7, 12.5, 0.75)},
        ModelCase{"StretchRightOfCentre",
                  kStretch,
                  {on(keys::kBias4), assign(stretch::kStretch, "8")},
                  stretchModel(8, 11, -25, 0.75)},
        ModelCase{"StretchFarRight",
                  kStretch,
                  {on(keys::kBias5), assign(stretch::kStretch, "10"), assign(stretch::kTrim, "30"),
                   assign(keys::kSqueeze, "0.6")},
                  stretchModel(10, 14, 30, 0.6)},
        // The trim moves the picture before the squeeze: 100 pixels at 0.75 are 75 on screen.
        ModelCase{"StretchTrimOnly",
                  kStretch,
                  {assign(stretch::kStretch, "0"), assign(stretch::kTrim, "100")},
                  stretchModel(0, 9, 100, 0.75)},
        ModelCase{"DoubleStretchPageDefaults", kDoubleStretch, {}, doubleStretchModel(100, -25, 25, 8, 0, 1)},
        // Only the left strips widen; edges right of the protected strip keep their places.
        ModelCase{
            "DoubleStretchLeftZoneOnly",
            kDoubleStretch,
            {on(keys::kBias5), assign(doublestretch::kStretchLeft, "-100"), assign(doublestretch::kStretchRight, "0")},
            doubleStretchModel(100, -100, 0, 9, 0, 1)},
        ModelCase{
            "DoubleStretchRightZoneOnly",
            kDoubleStretch,
            {on(keys::kBias2), assign(doublestretch::kStretchLeft, "0"), assign(doublestretch::kStretchRight, "70")},
            doubleStretchModel(100, 0, 70, 6, 0, 1)},
        ModelCase{"DoubleStretchScaledGrowthShiftedWidened",
                  kDoubleStretch,
                  {on(keys::kBias9), assign(doublestretch::kStretchBoth, "150"),
                   assign(doublestretch::kStretchLeft, "-10"), assign(doublestretch::kStretchRight, "60"),
                   assign(doublestretch::kTrim, "-40"), assign(keys::kSqueeze, "1.2")},
                  doubleStretchModel(150, -10, 60, 14, -40, 1.2)},
        ModelCase{"DoubleStretchBias1", kDoubleStretch, {on(keys::kBias1)}, doubleStretchModel(100, -25, 25, 4, 0, 1)},
        ModelCase{"DoubleStretchBias3", kDoubleStretch, {on(keys::kBias3)}, doubleStretchModel(100, -25, 25, 7, 0, 1)},
        // The page's "bias4C" button edits this key.
        ModelCase{"DoubleStretchBias6", kDoubleStretch, {on(keys::kBias6)}, doubleStretchModel(100, -25, 25, 10, 0, 1)},
        ModelCase{"DoubleStretchBias7", kDoubleStretch, {on(keys::kBias7)}, doubleStretchModel(100, -25, 25, 11, 0, 1)},
        ModelCase{"DoubleStretchBias8",
                  kDoubleStretch,
                  {on(keys::kBias8), assign(keys::kSqueeze, "0.5")},
                  doubleStretchModel(100, -25, 25, 12, 0, 0.5)}),
    caseName<ModelCase>);

TEST(StripStretchRender, TheProtectedStripKeepsItsPixelsWhateverTheAmounts)
{
    struct Case {
        std::string plugin;
        std::vector<std::string> sets;
        int firstColumn; // of the protected strip at width 200
    };
    const Case cases[] = {
        {kStretch,
         {on(keys::kBias1), assign(stretch::kStretch, "100"), assign(stretch::kTrim, "0"), assign(keys::kSqueeze, "1")},
         40},
        {kStretch,
         {on(keys::kBias3), assign(stretch::kStretch, "70"), assign(stretch::kTrim, "0"), assign(keys::kSqueeze, "1")},
         90},
        {kDoubleStretch,
         {on(keys::kBias9), assign(doublestretch::kStretchBoth, "150"), assign(doublestretch::kStretchLeft, "-100"),
          assign(doublestretch::kStretchRight, "100")},
         140},
    };
    const Frame input = randomFrame(200, 3, 23u);
    for (const Case& c : cases) {
        const Frame out = renderThrough(c.plugin, input, c.sets);
        ASSERT_EQ(out.width, 200);
        for (int y = 0; y < 3; ++y)
            for (int x = c.firstColumn; x < c.firstColumn + 10; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    EXPECT_EQ(out.at(x, y)[ch], input.at(x, y)[ch]) << c.plugin << ": column " << x << " row " << y;
        // The strip beside it has moved: the picture did change.
        EXPECT_NE(out.bytes, input.bytes) << c.plugin;
    }
}

} // namespace
} // namespace stretchtest
