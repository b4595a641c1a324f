// What holds on every plug-in's page, whatever its controls: each parameter key is edited by
// one control (a few listed keys by two, as their page tables make them), each radio group
// starts with exactly one toggle on, and every control named after a page lies within that
// page's box. Checked on the golden pages, which the golden
// test holds equal to what lxhost prints.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PrintedPage.h"

namespace pagetest {
namespace {

using nlohmann::json;

// Controls that stand out of their page as their effect's page table places them; the host
// shows them all the same. Each is reported, and nothing else may do so.
struct Overhang {
    const char* deliverable;
    const char* control;
};
const Overhang kKnownOverhangs[] = {
    // The "LINEAR" radio runs from row 3.8 to 5.2 on a page 5 rows high.
    {"Lumivex_LXgpuMonochrome", "Page1W_mode7C"},
    // The metadata page parks what the user is not to see at its right edge, column 72: the "dummy" slider and
    // the hidden fields that hand the render the clip's key names.
    {"Lumivex_LXMetaData", "Page1W_Cdummy"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField1"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField2"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField3"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField4"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField5"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField6"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField7"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField8"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField9"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField10"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField11"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField12"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField13"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField14"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField15"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField16"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField17"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField18"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField19"},
    {"Lumivex_LXMetaData", "Page1W_vmetadataField20"},
    // The "sCurve" radio runs from column 19.5 to 21.5 on a page 21 columns wide.
    {"Lumivex_LXStrobe", "Page3W_sCurveC"},
};

bool knownOverhang(const std::string& deliverable, const std::string& control)
{
    for (const Overhang& o : kKnownOverhangs)
        if (deliverable == o.deliverable && control == o.control)
            return true;
    return false;
}

// Keys that two controls edit as their effect's page table makes them: the same value shown on two tabs. Each is
// listed with the number of its controls, and no other key may have more than one.
struct SharedKey {
    const char* deliverable;
    const char* key;
    std::size_t controls;
};
const SharedKey kKnownSharedKeys[] = {
    // The studio text's colour and alpha on the "logos" tab and again on the "more" tab.
    {"Lumivex_LXTimecode", "sTextColor", 2},
    {"Lumivex_LXTimecode", "sTextAlpha", 2},
};

std::size_t controlsOfKey(const std::string& deliverable, const std::string& key)
{
    for (const SharedKey& k : kKnownSharedKeys)
        if (deliverable == k.deliverable && key == k.key)
            return k.controls;
    return 1;
}

class PageProperties : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        std::ifstream golden(goldenPagePath(GetParam()));
        ASSERT_TRUE(golden) << "no golden page for " << GetParam();
        page = json::parse(golden);
    }
    const json& controls() const { return page["controls"]; }

    json page;
};

TEST_P(PageProperties, EachKeyIsEditedByOneControl)
{
    std::map<std::string, std::vector<std::string>> editors;
    for (const json& c : controls())
        if (c.contains("key"))
            editors[c["key"]].push_back(c["control"]);
    for (const auto& [key, list] : editors) {
        std::string names;
        for (const std::string& control : list)
            names += " " + control;
        EXPECT_EQ(list.size(), controlsOfKey(GetParam(), key)) << "key \"" << key << "\" is edited by" << names;
    }
}

TEST_P(PageProperties, EachRadioGroupStartsWithExactlyOneToggleOn)
{
    std::map<std::string, std::vector<std::string>> on;
    std::set<std::string> groups;
    for (const json& c : controls()) {
        if (c["kind"] != "toggle" || c["group"] == "")
            continue;
        groups.insert(c["group"]);
        if (c["default"] == true)
            on[c["group"]].push_back(c["control"]);
    }
    for (const std::string& group : groups) {
        std::string list;
        for (const std::string& control : on[group])
            list += " " + control;
        EXPECT_EQ(on[group].size(), 1u) << "radio group " << group << " starts with these on:" << list;
    }
}

TEST_P(PageProperties, EveryControlOfAPageLiesWithinItsBox)
{
    // The boxes that tabs show, and on a page without tabs (an information page alone) the page boxes named as
    // every page is, "Page<n>W".
    std::map<std::string, json> pageBoxes;
    for (const json& c : controls())
        if (c["kind"] == "toggle" && c["page"] != "")
            pageBoxes[c["page"]] = json();
    const bool tabbed = !pageBoxes.empty();
    const std::regex pageName("Page[0-9]+W");
    for (const json& c : controls()) {
        const std::string name = c["control"];
        if (c["kind"] == "box" && (pageBoxes.count(name) || (!tabbed && std::regex_match(name, pageName))))
            pageBoxes[name] = c["rect"];
    }

    int checked = 0;
    for (const json& c : controls()) {
        const std::string control = c["control"];
        for (const auto& [page, box] : pageBoxes) {
            if (box.is_null() || control.rfind(page + "_", 0) != 0)
                continue;
            ++checked;
            const float x = c["rect"][0], y = c["rect"][1], w = c["rect"][2], h = c["rect"][3];
            const float width = box[2], height = box[3];
            const bool inside = x >= 0 && y >= 0 && x + w <= width && y + h <= height;
            if (knownOverhang(GetParam(), control)) {
                EXPECT_FALSE(inside) << control << " is listed as standing out of " << page << " but lies within it";
                continue;
            }
            EXPECT_TRUE(inside) << control << " at " << c["rect"].dump() << " stands out of " << page << " (" << width
                                << " x " << height << ")";
        }
    }
    EXPECT_GT(checked, 0) << "no control lies on a page";
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, PageProperties, ::testing::ValuesIn(lxtest::builtPlugins()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return testNameOf(info.param); });

} // namespace
} // namespace pagetest
