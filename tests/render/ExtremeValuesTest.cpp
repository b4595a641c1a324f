// Every plug-in of the build through lxhost with all the numeric keys of its page set at once to 0, -1, 1e9 and
// -1e9: a project edited by hand, or a value typed into a host, can hold any of them. Each render ends well
// (or refuses the value with one clean error line), and in the sanitizer build reports no undefined behaviour;
// whatever the libraries under the 2-D layer have to say reaches standard error only through the host's own
// prefixed lines, never as loose library noise.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <future>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuiltPlugins.h"
#include "LxhostRunner.h"

namespace {
using lxtest::LxhostRun;
using lxtest::LxhostRunner;

// The keys a number can be typed for: those of the page's sliders, and float parameters that no control edits
// (the host's own frame-rate keys, named __like_this__, left out: the host sets them from the clip).
std::vector<std::string> numericKeys(const std::string& pageJson)
{
    const nlohmann::json page = nlohmann::json::parse(pageJson);
    std::set<std::string> keys, edited;
    for (const nlohmann::json& control : page.at("controls")) {
        if (!control.contains("key"))
            continue;
        const std::string key = control.at("key").get<std::string>();
        edited.insert(key);
        if (control.at("kind") == "slider" && !key.empty())
            keys.insert(key);
    }
    for (const auto& [key, parameter] : page.at("parameters").items())
        if (parameter.at("type") == "float" && !edited.count(key) && key.rfind("__", 0) != 0)
            keys.insert(key);
    return {keys.begin(), keys.end()};
}

bool prefixed(const std::string& line)
{
    for (const char* prefix : {"info:", "warning:", "error:", "event:"})
        if (line.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// What is wrong with one render's outcome, in a line; empty when nothing is (standard error shows the rest).
std::string faultsOf(const LxhostRun& run)
{
    std::ostringstream faults;
    if (run.status != 0 && !(run.status == 1 && run.oneErrorLine()))
        faults << "exit " << run.status << " without one clean error line; ";
    if (run.err.find("runtime error") != std::string::npos)
        faults << "undefined behaviour reported; ";
    int unprefixed = 0;
    for (const std::string& line : run.errLines())
        unprefixed += prefixed(line) ? 0 : 1;
    if (unprefixed > 0)
        faults << unprefixed << " standard error lines without a prefix; ";
    return faults.str();
}

// A plug-in with toggles set beforehand (each KEY=VALUE), in a named variant of its run.
struct Sweep {
    std::string plugin;
    std::string variant;
    std::vector<std::string> toggles;
    friend void PrintTo(const Sweep& sweep, std::ostream* out) { *out << sweep.plugin << " " << sweep.variant; }
};

// Every plug-in of the build as its page starts, and a few again with the toggles on that open what their page's
// defaults leave shut: the text effects' boxes, box shadows, outlines and smoothed layers, the metadata's rows.
std::vector<Sweep> sweeps()
{
    std::vector<Sweep> list;
    for (const std::string& plugin : lxtest::builtPlugins())
        list.push_back({plugin, "", {}});
    const std::vector<std::string> counterStyles{
        "tFaceON=true",      "tOutlineON=true", "tShadowON=true", "tBoxON=true",          "tBoxBorderON=true",
        "tBoxShadowON=true", "gradON=true",     "boxGradON=true", "BoxBorderGradON=true", "tBoxLineScale=true"};
    list.push_back({"Lumivex_LXCounter", "styled", counterStyles});
    std::vector<std::string> straight = counterStyles;
    straight.push_back("quality=true");
    list.push_back({"Lumivex_LXCounter", "styled_straight", straight});
    const std::vector<std::string> timerStyles{"tFaceON=true",   "tShadowON=true",    "tOutlineON=true",
                                               "tBoxON=true",    "tBoxShadowON=true", "tBorderON=true",
                                               "Monospace=true", "tBoxLineScale=true"};
    list.push_back({"Lumivex_LXTimer", "styled", timerStyles});
    std::vector<std::string> layered = timerStyles;
    layered.push_back("best=true");
    list.push_back({"Lumivex_LXTimer", "styled_layered", layered});
    std::vector<std::string> rows;
    for (int row = 1; row <= 8; ++row)
        rows.push_back("enable" + std::to_string(row) + "=true");
    list.push_back({"Lumivex_LXMetaData", "rows", rows});
    return list;
}

class ExtremeValuesTest : public ::testing::TestWithParam<Sweep> {};
} // namespace

TEST_P(ExtremeValuesTest, EveryNumericKeyAtOnceRendersCleanly)
{
    const std::string plugin = GetParam().plugin;
    const LxhostRunner host;
    const LxhostRun page = host.run({"page", plugin, "--json"});
    ASSERT_EQ(page.status, 0) << page.err;
    const std::vector<std::string> keys = numericKeys(page.out);

    // A page without numeric keys renders once as it is, for its library noise alone.
    const std::vector<std::string> values = keys.empty() ? std::vector<std::string>{""}
                                                         : std::vector<std::string>{"0", "-1", "1e9", "-1e9"};
    std::vector<std::future<LxhostRun>> runs;
    for (const std::string& value : values) {
        std::vector<std::string> arguments{"render", plugin,     "--input", "bars",     "--size",
                                           "64x36",  "--frames", "1-2",     "--output", "-"};
        for (const std::string& toggle : GetParam().toggles) {
            arguments.push_back("--set");
            arguments.push_back(toggle);
        }
        for (const std::string& key : keys) {
            arguments.push_back("--set");
            arguments.push_back(key + "=" + value);
        }
        // The four renders run side by side: in the sanitizer build one takes seconds.
        runs.push_back(std::async(std::launch::async, [&host, arguments] { return host.run(arguments); }));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const LxhostRun run = runs[i].get();
        EXPECT_EQ(faultsOf(run), "") << plugin << " " << GetParam().variant << " with every numeric key at '"
                                     << values[i] << "':\n"
                                     << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, ExtremeValuesTest, ::testing::ValuesIn(sweeps()),
                         [](const ::testing::TestParamInfo<Sweep>& info) {
                             const std::string name = info.param.plugin.substr(std::string("Lumivex_").size());
                             return info.param.variant.empty() ? name : name + "_" + info.param.variant;
                         });
