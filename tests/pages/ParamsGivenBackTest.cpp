// Every row `lxhost page PLUGIN --params` prints works as printed: a plug-in's settings all
// given back at their defaults and its buttons all pressed, in one render, are taken without
// an error or a warning. A key --set does not know (a radio group's name, a key the plug-in
// only writes), a default it cannot read back or a button --press cannot find fails here.
#include <gtest/gtest.h>

#include "LxhostRunner.h"
#include "ParamsRows.h"
#include "PrintedPage.h"

namespace pagetest {
namespace {

class ParamsGivenBack : public ::testing::TestWithParam<std::string> {};

TEST_P(ParamsGivenBack, EveryRowIsTakenAsPrinted)
{
    const std::string plugin = pluginPath(GetParam());
    const lxtest::LxhostRun params = lxtest::LxhostRunner().run({"page", plugin, "--params"});
    ASSERT_EQ(params.status, 0) << params.err;
    ASSERT_EQ(params.out.substr(0, params.out.find('\n')), lxtest::kParamsHeader);
    const std::vector<lxtest::ParamsRow> rows = lxtest::paramsRows(params.out);
    for (const lxtest::ParamsRow& row : rows) {
        EXPECT_EQ(row.columns, 5u) << row.key;
        EXPECT_FALSE(row.key.empty()) << "a row without a key, of type " << row.type;
    }

    // No --output: the frame is rendered and dropped, after every --set has reached the plug-in.
    std::vector<std::string> args{"render", plugin, "--size", "32x18", "--length", "1"};
    const std::vector<std::string> back = lxtest::givenBack(rows);
    args.insert(args.end(), back.begin(), back.end());
    const lxtest::LxhostRun render = lxtest::LxhostRunner().run(args);
    EXPECT_EQ(render.status, 0) << render.err;
    for (const std::string& line : render.errLines()) {
        EXPECT_NE(line.rfind("error:", 0), 0u) << line;
        EXPECT_NE(line.rfind("warning:", 0), 0u) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, ParamsGivenBack, ::testing::ValuesIn(lxtest::builtPlugins()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return testNameOf(info.param); });

} // namespace
} // namespace pagetest
