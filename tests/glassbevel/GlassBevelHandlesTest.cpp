// The glass bevel's handles as `lxhost page` leaves them: the defaults in percent of the
// picture, and how the other corner and the inner handle follow a corner that is set,
// resizing the pane or, with F9 or X held, moving it whole.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GlassBevelKeys.h"
#include "LxhostRunner.h"
#include "NarrowText.h"
#include "ui/XYControl.h"

namespace {
namespace glassbevel = allplugins::glassbevel;

using lxtest::narrow;

const std::string kBottomLeftX = narrow(allplugins::xyPadXKey(glassbevel::kBottomLeftPad));
const std::string kBottomLeftY = narrow(allplugins::xyPadYKey(glassbevel::kBottomLeftPad));
const std::string kTopRightX = narrow(allplugins::xyPadXKey(glassbevel::kTopRightPad));
const std::string kTopRightY = narrow(allplugins::xyPadYKey(glassbevel::kTopRightPad));
const std::string kInnerX = narrow(allplugins::xyPadXKey(glassbevel::kInnerEdgePad));
const std::string kInnerY = narrow(allplugins::xyPadYKey(glassbevel::kInnerEdgePad));

using Handles = std::map<std::string, float>;

// The handles' values after the page is built on a 1920 x 1080 clip and the settings are
// applied in order, with the keys held.
Handles handlesAfter(const std::vector<std::string>& sets, const std::vector<std::string>& keys)
{
    std::vector<std::string> arguments{"page", "Lumivex_LXGlassBevel", "--json", "--size", "1920x1080"};
    for (const std::string& key : keys)
        arguments.insert(arguments.end(), {"--key", key});
    for (const std::string& set : sets)
        arguments.insert(arguments.end(), {"--set", set});
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    Handles values;
    if (run.status != 0)
        return values;
    const nlohmann::json parameters = nlohmann::json::parse(run.out).at("parameters");
    for (const std::string& key : {kBottomLeftX, kBottomLeftY, kTopRightX, kTopRightY, kInnerX, kInnerY})
        values[key] = parameters.at(key).at("value").get<float>();
    return values;
}

// The defaults: corners at (10 %, 90 %) and (90 %, 10 %) of the picture, the inner handle
// at (88 %, 50 %), a pane of 1536 x -864 pixels with a bevel of 38.4.
const Handles kDefaults = {{kBottomLeftX, 192.0f}, {kBottomLeftY, 972.0f}, {kTopRightX, 1728.0f},
                           {kTopRightY, 108.0f},   {kInnerX, 1689.6f},     {kInnerY, 540.0f}};

void expectHandles(const Handles& got, const Handles& changed)
{
    Handles want = kDefaults;
    for (const auto& [key, value] : changed)
        want[key] = value;
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [key, value] : want)
        EXPECT_NEAR(got.at(key), value, 0.01f) << key;
}

TEST(GlassBevelHandles, DefaultsAreSharesOfThePicture) { expectHandles(handlesAfter({}, {}), {}); }

struct Follow {
    const char* what;
    std::vector<std::string> keys;
    std::vector<std::string> sets;
    Handles changed; // the handles that differ from the defaults afterwards
};

class GlassBevelFollow : public ::testing::TestWithParam<Follow> {};

TEST_P(GlassBevelFollow, TheOtherHandlesFollow)
{
    const Follow& f = GetParam();
    SCOPED_TRACE(f.what);
    expectHandles(handlesAfter(f.sets, f.keys), f.changed);
}

// Three bevel widths are 115.2 pixels. A corner that comes that close to the opposite side
// pushes the other corner so that the pane keeps the width (or height) it last had.
INSTANTIATE_TEST_SUITE_P(
    Resize, GlassBevelFollow,
    ::testing::Values(
        Follow{"the right corner far from the left one moves alone; the inner handle keeps the bevel",
               {},
               {kTopRightX + "=1000"},
               {{kTopRightX, 1000.0f}, {kInnerX, 961.6f}}},
        Follow{"the right corner within three bevels of the left one pushes it",
               {},
               {kTopRightX + "=300"},
               {{kTopRightX, 300.0f}, {kBottomLeftX, 300.0f - 1536.0f}, {kInnerX, 261.6f}}},
        Follow{"the left corner within three bevels of the right one pushes it",
               {},
               {kBottomLeftX + "=1650"},
               {{kBottomLeftX, 1650.0f}, {kTopRightX, 1650.0f + 1536.0f}, {kInnerX, 1650.0f + 1536.0f - 38.4f}}},
        Follow{"the left corner far from the right one moves alone",
               {},
               {kBottomLeftX + "=1000"},
               {{kBottomLeftX, 1000.0f}}},
        Follow{"the lower corner raised to within three bevels of the upper one pushes it",
               {},
               {kBottomLeftY + "=200"},
               {{kBottomLeftY, 200.0f}, {kTopRightY, 200.0f - 864.0f}}},
        Follow{"the upper corner lowered to within three bevels of the lower one pushes it",
               {},
               {kTopRightY + "=900"},
               {{kTopRightY, 900.0f}, {kBottomLeftY, 900.0f + 864.0f}}},
        Follow{"the upper corner lowered, still far from the lower one, moves alone",
               {},
               {kTopRightY + "=500"},
               {{kTopRightY, 500.0f}}},
        Follow{"a push keeps the width the pane last had, not the first one",
               {},
               {kTopRightX + "=1000", kTopRightX + "=250"},
               {{kTopRightX, 250.0f}, {kBottomLeftX, 250.0f - 808.0f}, {kInnerX, 211.6f}}},
        Follow{"the inner handle sets the bevel width the next push uses (28: pushed within 84)",
               {},
               {kInnerX + "=1700", kTopRightX + "=250"},
               {{kTopRightX, 250.0f}, {kBottomLeftX, 250.0f - 1536.0f}, {kInnerX, 222.0f}}}));

INSTANTIATE_TEST_SUITE_P(
    MoveWithKeyHeld, GlassBevelFollow,
    ::testing::Values(Follow{"F9: the left corner carries the pane",
                             {"F9"},
                             {kBottomLeftX + "=500"},
                             {{kBottomLeftX, 500.0f}, {kTopRightX, 2036.0f}, {kInnerX, 1997.6f}}},
                      Follow{"X: the right corner carries the pane",
                             {"X"},
                             {kTopRightX + "=1000"},
                             {{kTopRightX, 1000.0f}, {kBottomLeftX, 1000.0f - 1536.0f}, {kInnerX, 961.6f}}},
                      Follow{"F9: the lower corner carries the pane up",
                             {"F9"},
                             {kBottomLeftY + "=900"},
                             {{kBottomLeftY, 900.0f}, {kTopRightY, 36.0f}}},
                      Follow{"X: the upper corner carries the pane down",
                             {"X"},
                             {kTopRightY + "=300"},
                             {{kTopRightY, 300.0f}, {kBottomLeftY, 1164.0f}}},
                      Follow{"F9: the inner handle goes half-way between the corners' heights",
                             {"F9"},
                             {kBottomLeftY + "=900", kBottomLeftX + "=500"},
                             {{kBottomLeftY, 900.0f},
                              {kTopRightY, 36.0f},
                              {kBottomLeftX, 500.0f},
                              {kTopRightX, 2036.0f},
                              {kInnerX, 1997.6f},
                              {kInnerY, 468.0f}}}));

} // namespace
