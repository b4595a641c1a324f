// The metadata page as lxhost builds and prints it (`lxhost page ... --metadata FILE --json`): the keys it
// discovers in the clip's "allKeys" and offers in its drop-downs, the hidden fields that name them for the render,
// the pads' defaults, the colour swatches and colours, and what a second build of the page keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MetaDataHost.h"

using namespace metadatatest;
namespace md = allplugins::metadata;
using nlohmann::json;

namespace {
struct MetaPage {
    int status = -1;
    json page;
    std::string log;

    const json& value(const std::string& key) const { return page["parameters"][key]["value"]; }
    json control(const std::string& name) const
    {
        for (const json& c : page["controls"])
            if (c["control"] == name)
                return c;
        return nullptr;
    }
    int controlsNamed(const std::string& name) const
    {
        return static_cast<int>(std::count_if(page["controls"].begin(), page["controls"].end(),
                                              [&](const json& c) { return c["control"] == name; }));
    }
    int logLines(const std::string& line) const
    {
        int n = 0;
        for (size_t start = 0; start < log.size();) {
            size_t end = log.find('\n', start);
            if (end == std::string::npos)
                end = log.size();
            n += log.compare(start, end - start, line) == 0 ? 1 : 0;
            start = end + 1;
        }
        return n;
    }
};

MetaPage buildPage(const Sidecar& sidecar, const std::vector<std::string>& arguments = {})
{
    lxtest::TemporaryFolder folder("lumivex-metadata-page");
    std::vector<std::string> all{"page",
                                 std::string(LX_PLUGIN_DIR) + "/Lumivex_LXMetaData.so",
                                 "--json",
                                 "--input",
                                 "solid:0,0,0",
                                 "--size",
                                 "1920x1080",
                                 "--metadata",
                                 writeSidecar(folder, sidecar)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The page's findings are information lines, which the tests read.
    const lxtest::LxhostRun run = lxtest::LxhostRunner().withEnvironment("LX_LOG", "info").run(all);
    MetaPage result{run.status, nullptr, run.err};
    if (run.status == 0)
        result.page = json::parse(run.out, nullptr, false);
    return result;
}

const std::vector<std::string> kFixedItems = {"", "-date", "-SRC Fr#", "-DST Fr#", "-range", "-originator"};
const std::string kTag = "info: [LX - MetaData] ";

std::vector<std::string> slotMenus()
{
    std::vector<std::string> names;
    for (int k = 1; k <= 5; ++k)
        names.push_back("Page1W_vMetadataToSlot" + std::to_string(k));
    for (int n = 1; n <= 5; ++n)
        names.push_back("Page1W_vMetadataSlot" + std::to_string(n) + "Search");
    return names;
}
} // namespace

// The keys are the non-empty names of the list: one key alone is one key, a final ";" adds none, and past the
// 25th the names are counted but not offered.
TEST(MetaDataPage, TheClipsKeysAreDiscoveredCountedAndOffered)
{
    std::string thirty;
    std::vector<std::string> firstTwentyFive;
    for (int n = 1; n <= 30; ++n) {
        thirty += (n > 1 ? ";k" : "k") + std::to_string(n);
        if (n <= 25)
            firstTwentyFive.push_back("k" + std::to_string(n));
    }
    struct Case {
        const char* name;
        std::string allKeys;
        int count; // -1: no keys at all
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"three keys", "Camera;Lens;Scene", 3, {"Camera", "Lens", "Scene"}},
        {"one key", "Camera", 1, {"Camera"}},
        {"a final separator", "Camera;Lens;Scene;", 3, {"Camera", "Lens", "Scene"}},
        {"thirty keys", thirty, 30, firstTwentyFive},
        {"none", "", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sidecar sidecar;
        sidecar.allKeys = c.allKeys;
        const MetaPage page = buildPage(sidecar);
        ASSERT_EQ(page.status, 0) << page.log;
        EXPECT_EQ(page.logLines(kTag + "MetaDatakeys not found"), c.count < 0 ? 1 : 0) << page.log;
        const std::string detected = kTag + std::to_string(c.count) + " MetaData keys detected: " + c.allKeys;
        EXPECT_EQ(page.logLines(detected), c.count < 0 ? 0 : 1) << page.log;
        EXPECT_EQ(page.log.find("keys detected") == std::string::npos, c.count < 0) << page.log;
        EXPECT_EQ(page.logLines(kTag + "plugin compiled to run KASO v3 (64-bit)"), 1) << page.log;

        std::vector<std::string> items = kFixedItems;
        items.insert(items.end(), c.keys.begin(), c.keys.end());
        for (const std::string& menu : slotMenus()) {
            SCOPED_TRACE(menu);
            const json control = page.control(menu);
            ASSERT_FALSE(control.is_null());
            EXPECT_EQ(control["items"].get<std::vector<std::string>>(), items);
            EXPECT_EQ(control["properties"]["text-justify"], "left");
        }
        // The render reads twenty names; each holds the key of its place, or nothing.
        for (int n = 1; n <= md::kKeyFields; ++n)
            EXPECT_EQ(page.value("metadataField" + std::to_string(n)),
                      n <= static_cast<int>(c.keys.size()) ? c.keys[static_cast<size_t>(n - 1)] : "")
                << n;
    }
}

// A second build of the page writes the names of the clip's keys again, over whatever the fields held, and makes
// one set of pads.
TEST(MetaDataPage, ARebuildNamesTheClipsKeysAgain)
{
    const MetaPage changed = buildPage(cameraClip(), {"--set", "metadataField1=Scene"});
    ASSERT_EQ(changed.status, 0) << changed.log;
    EXPECT_EQ(changed.value("metadataField1"), "Scene");

    const MetaPage rebuilt = buildPage(cameraClip(), {"--set", "metadataField1=Scene", "--rebuild-page"});
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.log;
    EXPECT_EQ(rebuilt.value("metadataField1"), "Camera");
    for (const char* pad : {"Page1W_timecode.x", "Page1W_led5.y", "Page1W_userText1pos.toggle"})
        EXPECT_EQ(rebuilt.controlsNamed(pad), 1) << pad;
    EXPECT_EQ(rebuilt.value("MDencryptionKey"), "{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");
    EXPECT_EQ(rebuilt.page["options"]["extraWideUI"], true);
}

// Pad defaults are per cent of the 1920 x 1080 picture.
TEST(MetaDataPage, PadsStartAtTheirShareOfThePicture)
{
    const MetaPage page = buildPage(cameraClip());
    ASSERT_EQ(page.status, 0) << page.log;
    struct Case {
        const char* key;
        double expected;
    };
    const Case cases[] = {
        {"timecode.x", 960.0},  {"timecode.y", 1047.6}, {"led3.x", 940.8},          {"led3.y", 140.4},
        {"details.x", 192.0},   {"details.y", 1047.6},  {"userText1pos.x", 1440.0}, {"userText1pos.y", 1036.8},
        {"metadata5.x", 960.0}, {"metadata5.y", 270.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(page.value(c.key).get<double>(), c.expected, 1e-3) << c.key;
        EXPECT_NEAR(page.control(std::string("Page1W_") + c.key)["default"].get<double>(), c.expected, 1e-3) << c.key;
    }
    EXPECT_EQ(page.control("Page1W_userText1pos.toggle")["caption"], "user text 1");
    EXPECT_EQ(page.control("Page1W_led3.toggle")["caption"], "led3");
}

// Each row shows the one swatch of its colour: as the page opens for a stored choice, and after a change, which
// also writes the row's colour.
TEST(MetaDataPage, SwatchesFollowTheRowsColourChoice)
{
    auto visibleOfRow = [](const MetaPage& page, int row) {
        std::vector<int> shown;
        for (int c = 1; c <= 6; ++c)
            if (page.control("Page1W_x" + std::to_string(c) + "Color" + std::to_string(row - 1))["visible"] == true)
                shown.push_back(c);
        return shown;
    };
    const MetaPage fresh = buildPage(cameraClip());
    ASSERT_EQ(fresh.status, 0) << fresh.log;
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(visibleOfRow(fresh, row), std::vector<int>{1}) << row;

    // "Magenta" stored: the page opens with the fifth swatch of row 3.
    const MetaPage stored = buildPage(cameraClip(), {"--set", "vColor3=4", "--rebuild-page"});
    ASSERT_EQ(stored.status, 0) << stored.log;
    EXPECT_EQ(visibleOfRow(stored, 3), std::vector<int>{5});
    EXPECT_EQ(visibleOfRow(stored, 2), std::vector<int>{1});

    struct Case {
        std::string key;
        std::string item;
        int row;
        int swatch;
        std::vector<double> colour;
    };
    const Case cases[] = {
        {"vColor3", "Orange", 3, 6, {1.0, 0.5, 0.0}},
        {"vColor8", "Wh", 8, 1, {1.0, 1.0, 1.0}},
        {"vColor1", "Cyan", 1, 4, {0.0, 1.0, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const MetaPage changed = buildPage(cameraClip(), {"--set", "vColor8=Yellow", "--set", c.key + "=" + c.item});
        ASSERT_EQ(changed.status, 0) << changed.log;
        EXPECT_EQ(visibleOfRow(changed, c.row), std::vector<int>{c.swatch});
        const json colour = changed.value("line" + std::to_string(c.row));
        ASSERT_TRUE(colour.is_array()) << colour.dump();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(colour[i].get<double>(), c.colour[i], 1e-6) << i;
    }
}
