// What holds on every plug-in's page, whatever its controls: each parameter key is edited by
// one control, each radio group starts with exactly one toggle on, and every control named
// after a page lies within that page's box. Checked on the golden pages, which the golden
// test holds equal to what lxhost prints.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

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
};

bool knownOverhang(const std::string& deliverable, const std::string& control)
{
    for (const Overhang& o : kKnownOverhangs)
        if (deliverable == o.deliverable && control == o.control)
            return true;
    return false;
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
    std::map<std::string, std::string> editor;
    for (const json& c : controls()) {
        if (!c.contains("key"))
            continue;
        const std::string key = c["key"], control = c["control"];
        const auto [it, first] = editor.emplace(key, control);
        EXPECT_TRUE(first) << "key \"" << key << "\" is edited by " << it->second << " and by " << control;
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
    std::map<std::string, json> pageBoxes;
    for (const json& c : controls())
        if (c["kind"] == "toggle" && c["page"] != "")
            pageBoxes[c["page"]] = json();
    for (const json& c : controls())
        if (c["kind"] == "box" && pageBoxes.count(c["control"]))
            pageBoxes[c["control"]] = c["rect"];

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
