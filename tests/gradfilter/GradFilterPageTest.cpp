// The graduated filter's page through lxhost: what a first build leaves in the parameters,
// what choosing a look writes (and what it leaves), the line handles held on the vertical
// centre line, and a page built again keeping what the user edited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GradFilterKeys.h"
#include "KeyAssignment.h"
#include "LxhostRunner.h"
#include "NarrowText.h"

namespace {
namespace gradfilter = allplugins::gradfilter;
using lxtest::assign;
using nlohmann::json;

const std::string kPlugin = std::string(LX_PLUGIN_DIR) + "/Lumivex_LXGradFilter.so";

using lxtest::narrow;
std::string padY(const wchar_t* pad) { return narrow(pad) + ".y"; }
std::string padX(const wchar_t* pad) { return narrow(pad) + ".x"; }

// The parameters after `lxhost page` on a 1920 x 1080 clip with these arguments.
json parametersAfter(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args{"page", kPlugin, "--size", "1920x1080", "--json"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
    const json page = json::parse(run.out, nullptr, false);
    return page.is_discarded() ? json::object() : page["parameters"];
}

std::vector<std::string> withSets(const std::vector<std::string>& sets, const std::vector<std::string>& more = {})
{
    std::vector<std::string> args;
    for (const std::string& s : sets) {
        args.push_back("--set");
        args.push_back(s);
    }
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A look's values as its table gives them: blend mode, colours (red, green, blue), alphas.
struct Look {
    int mode;
    double colours[4][3];
    double alphas[4];
};

void expectFloat(const json& parameters, const std::string& key, double expected)
{
    SCOPED_TRACE(key);
    ASSERT_TRUE(parameters.contains(key));
    EXPECT_EQ(parameters[key]["type"], "float");
    EXPECT_NEAR(parameters[key]["value"].get<double>(), expected, 1e-6);
}

void expectColour(const json& parameters, const std::string& key, const double (&rgb)[3])
{
    SCOPED_TRACE(key);
    ASSERT_TRUE(parameters.contains(key));
    EXPECT_EQ(parameters[key]["type"], "colour");
    const json& value = parameters[key]["value"];
    ASSERT_GE(value.size(), 3u);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(value[c].get<double>(), rgb[c], 1e-6) << "component " << c;
}

void expectLook(const json& parameters, const Look& look)
{
    EXPECT_EQ(parameters[narrow(gradfilter::kBlendMode)]["value"], look.mode);
    for (int n = 0; n < 4; ++n) {
        expectColour(parameters, narrow(gradfilter::kColours[n]), look.colours[n]);
        expectFloat(parameters, narrow(gradfilter::kAlphas[n]), look.alphas[n]);
    }
}

// "select filter..." (and "Vantrel"): mode 7; white, green, green, yellow; alphas 0.
const Look kLookZero{7, {{1, 1, 1}, {0, 1, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 0, 0, 0}};
} // namespace

TEST(GradFilterPage, AFirstBuildLeavesTheDefaultsAndLookZero)
{
    const json p = parametersAfter({});
    EXPECT_EQ(p[narrow(gradfilter::kPreset)]["value"], 0);
    expectFloat(p, narrow(gradfilter::kStrength), 100);
    // The look of index 0 replaces the pickers' own default (0.5, 1, 1).
    expectLook(p, kLookZero);
    // A quarter of the 1080-line picture above and below its centre, on the centre line.
    expectFloat(p, padY(gradfilter::kTopLine), -270);
    expectFloat(p, padY(gradfilter::kBottomLine), 270);
    expectFloat(p, padX(gradfilter::kTopLine), 0);
    expectFloat(p, padX(gradfilter::kBottomLine), 0);
    EXPECT_EQ(p["spare1"]["value"], "openGL plugin. System requirements apply. ");
}

TEST(GradFilterPage, ChoosingALookWritesItsModeColoursAndAlphasAndNothingElse)
{
    struct Case {
        std::string choice; // an index or an item's text, as a user picks it
        Look look;
    };
    const Case cases[] = {
        {"negative", {7, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 0, 0, 0}}},
        {"2", {1, {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {-1, 0, 0, -1}}},
        {"1", {2, {{0.3139, 0.191, 0}, {0.3139, 0.191, 0}, {0.3139, 0.191, 0}, {0.3139, 0.191, 0}}, {1, 1, 1, 1}}},
        {"golden hour", {4, {{0.25, 0.25, 1}, {0.4, 0.55, 0}, {0.4, 0.25, 0}, {0.5, 0, 0}}, {1, 1, 1, 1}}},
        {"Kestrion sky", {1, {{1, 1, 0.5}, {0.25, 0.25, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0, 0}}},
        {"Vantrel", kLookZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        const json p = parametersAfter(
            withSets({assign(gradfilter::kStrength, "70"), assign(std::wstring(gradfilter::kTopLine) + L".y", "-100"),
                      assign(gradfilter::kPreset, c.choice)}));
        expectLook(p, c.look);
        expectFloat(p, narrow(gradfilter::kStrength), 70);
        expectFloat(p, padY(gradfilter::kTopLine), -100);
        expectFloat(p, padY(gradfilter::kBottomLine), 270);
    }
}

TEST(GradFilterPage, AColourEditedAfterALookKeepsTheLooksAlphas)
{
    // "sunset": mode 5, alphas 1; then the upper-line colour changed on the page.
    const json p = parametersAfter(
        withSets({assign(gradfilter::kPreset, "sunset"), assign(gradfilter::kColours[1], "0.1,0.2,0.3")}));
    const Look edited{5, {{1, 0.25, 0.7}, {0.1, 0.2, 0.3}, {0, 0, 0}, {0, 0, 0}}, {1, 1, 1, 1}};
    expectLook(p, edited);
}

TEST(GradFilterPage, APageBuiltAgainKeepsWhatTheUserEditedAfterChoosingALook)
{
    const std::vector<std::string> edits{assign(gradfilter::kPreset, "negative"),
                                         assign(gradfilter::kColours[1], "0.2,0.3,0.4"),
                                         assign(gradfilter::kBlendMode, "3"), assign(gradfilter::kAlphas[0], "0.5")};
    const Look edited{3, {{1, 1, 1}, {0.2, 0.3, 0.4}, {1, 1, 1}, {1, 1, 1}}, {0.5, 0, 0, 0}};
    expectLook(parametersAfter(withSets(edits)), edited);
    const json rebuilt = parametersAfter(withSets(edits, {"--rebuild-page"}));
    expectLook(rebuilt, edited);
    EXPECT_EQ(rebuilt[narrow(gradfilter::kPreset)]["value"], 13);

    // Edits made on look 0 without touching the menu survive a rebuild as well.
    const json untouched = parametersAfter(withSets({assign(gradfilter::kColours[3], "0,0,1")}, {"--rebuild-page"}));
    Look blueBottom = kLookZero;
    blueBottom.colours[3][0] = 0, blueBottom.colours[3][1] = 0, blueBottom.colours[3][2] = 1;
    expectLook(untouched, blueBottom);
}

TEST(GradFilterPage, ALineHandleDraggedSidewaysReturnsToTheCentreLine)
{
    struct Case {
        const wchar_t* pad;
        const char* x;
        const char* y;
        double expectedY;
    };
    const Case cases[] = {
        {gradfilter::kTopLine, "40", "-100", -100},
        {gradfilter::kBottomLine, "-333.5", "300", 300},
        // The lines are not reordered when the upper one is dragged below the lower.
        {gradfilter::kTopLine, "12", "400", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.pad));
        const std::wstring pad = c.pad;
        const json p = parametersAfter(withSets({assign(pad + L".x", c.x), assign(pad + L".y", c.y)}));
        expectFloat(p, narrow(pad) + ".x", 0);
        expectFloat(p, narrow(pad) + ".y", c.expectedY);
    }
}
