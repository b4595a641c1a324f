// The viewfinder's page through lxhost: what a fresh effect holds, and a page built again keeping the REC light
// as the user left it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CamcorderRun.h"
#include "NarrowText.h"

using namespace camcordertest;
using lxtest::assign;
using lxtest::narrow;
using nlohmann::json;

namespace {
json parametersAfter(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{"page", kPlugin, "--json"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(all);
    EXPECT_EQ(run.status, 0) << run.err;
    const json page = json::parse(run.out, nullptr, false);
    return page.is_discarded() ? json::object() : page["parameters"];
}
} // namespace

TEST(CamcorderPage, AFreshEffectHoldsThePageDefaults)
{
    const json p = parametersAfter({});
    struct Float {
        const wchar_t* key;
        float value;
    };
    for (const Float& f : {Float{camcorder::kWidth, 5}, Float{camcorder::kSpread, 8}, Float{camcorder::kLength, 25},
                           Float{camcorder::kOpacity, 75}, Float{camcorder::kBatteryLife, 75},
                           Float{camcorder::kHours, 9}, Float{camcorder::kMinutes, 59}, Float{camcorder::kSeconds, 55}})
        EXPECT_EQ(p[narrow(f.key)]["value"], f.value) << narrow(f.key);
    EXPECT_EQ(p[narrow(camcorder::kStyle)]["value"], 0);
    EXPECT_EQ(p[narrow(camcorder::kIs24Hour)]["value"], 1); // the 12-hour clock
    EXPECT_EQ(p[narrow(camcorder::kRecording)]["value"], true);
    EXPECT_EQ(p[narrow(camcorder::kTapeEnd)]["value"], false);
    EXPECT_EQ(p[narrow(camcorder::kBatteryShown)]["value"], false);
}

// The REC light switched off stays off when the page is built again (as when the user reopens the effect), and
// one left on stays on.
TEST(CamcorderPage, APageBuiltAgainKeepsTheRecLightAsTheUserSetIt)
{
    for (const char* choice : {"false", "true"}) {
        SCOPED_TRACE(choice);
        const json p = parametersAfter({"--set", assign(camcorder::kRecording, choice), "--rebuild-page"});
        EXPECT_EQ(p[narrow(camcorder::kRecording)]["value"], std::string(choice) == "true");
    }
}

// A render with the light switched off shows standby: the page built before the render keeps it off.
TEST(CamcorderPage, ARenderAfterARebuildShowsStandby)
{
    const CamcorderRun off = renderCamcorder(
        {.settings = {assign(camcorder::kRecording, "false")}, .frames = "1-1", .more = {"--rebuild-page"}});
    const CamcorderRun on = renderCamcorder({.frames = "1-1", .more = {"--rebuild-page"}});
    ASSERT_EQ(off.status, 0) << off.log;
    ASSERT_EQ(on.status, 0) << on.log;
    // Frame 1 while recording shows the brightest panel but one (k = 13 gives panel 12); standby shows panel 1.
    EXPECT_TRUE(off.region(359, 20, 38, 19) != on.region(359, 20, 38, 19));
}
