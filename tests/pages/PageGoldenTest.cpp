// Every plug-in's settings page, as `lxhost page PLUGIN --json` prints it, is the page in its
// golden file (reviewed against the page table of its effect when it was written), and the
// plug-in starts with the lines of its golden log. A change to a page shows here as the
// controls and values that differ.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "PrintedPage.h"

namespace pagetest {
namespace {

using nlohmann::json;

// Numbers are compared as the single-precision floats the page builder holds, so that a
// golden file may write 0.8 where lxhost prints the float's double expansion.
bool sameNumber(const json& a, const json& b)
{
    const float x = a.get<float>();
    const float y = b.get<float>();
    return std::memcmp(&x, &y, sizeof x) == 0 || x == y;
}

std::string label(const json& value)
{
    if (value.is_object() && value.contains("control"))
        return "(" + value["control"].get<std::string>() + ")";
    return "";
}

// One line for every place where the page differs from the golden one, named by its path
// ("controls[6] (Page1W_lines).rect[2]: golden 6, page 7").
void collectDifferences(const json& golden, const json& page, const std::string& path, std::vector<std::string>& out)
{
    if (golden.is_number() && page.is_number()) {
        if (!sameNumber(golden, page))
            out.push_back(path + ": golden " + golden.dump() + ", page " + page.dump());
        return;
    }
    if (golden.type() != page.type()) {
        out.push_back(path + ": golden " + golden.dump() + ", page " + page.dump());
        return;
    }
    if (golden.is_array()) {
        const size_t common = std::min(golden.size(), page.size());
        for (size_t i = 0; i < common; ++i)
            collectDifferences(golden[i], page[i], path + "[" + std::to_string(i) + "]" + label(golden[i]), out);
        for (size_t i = common; i < golden.size(); ++i)
            out.push_back(path + "[" + std::to_string(i) + "]: missing from the page: " + golden[i].dump());
        for (size_t i = common; i < page.size(); ++i)
            out.push_back(path + "[" + std::to_string(i) + "]: not in the golden page: " + page[i].dump());
        return;
    }
    if (golden.is_object()) {
        for (const auto& [key, value] : golden.items()) {
            if (page.contains(key))
                collectDifferences(value, page[key], path + "." + key, out);
            else
                out.push_back(path + "." + key + ": missing from the page");
        }
        for (const auto& [key, value] : page.items())
            if (!golden.contains(key))
                out.push_back(path + "." + key + ": not in the golden page: " + value.dump());
        return;
    }
    if (golden != page)
        out.push_back(path + ": golden " + golden.dump() + ", page " + page.dump());
}

std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class GoldenPage : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenPage, ThePageAndTheStartLinesAreTheGoldenOnes)
{
    const std::string& deliverable = GetParam();
    std::ifstream goldenFile(goldenPagePath(deliverable));
    ASSERT_TRUE(goldenFile) << "no golden page for " << deliverable << ": write " << goldenPagePath(deliverable)
                            << " from `lxhost page` and review it against the effect's page table";
    const json golden = json::parse(goldenFile);

    const PrintedPage printed = printPage(deliverable);
    ASSERT_TRUE(printed.error.empty()) << printed.error;
    std::vector<std::string> differences;
    collectDifferences(golden, printed.page, "page", differences);
    std::string listing;
    for (const std::string& d : differences)
        listing += "\n  " + d;
    EXPECT_TRUE(differences.empty()) << deliverable << " differs from its golden page:" << listing;
    EXPECT_EQ(printed.log, readLines(goldenLogPath(deliverable)));
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, GoldenPage, ::testing::ValuesIn(lxtest::builtPlugins()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return testNameOf(info.param); });

TEST(GoldenPages, EveryGoldenPageBelongsToABuiltPlugin)
{
    const std::vector<std::string> plugins = lxtest::builtPlugins();
    const std::set<std::string> built(plugins.begin(), plugins.end());
    for (const auto& entry : std::filesystem::directory_iterator(LX_PAGE_GOLDEN_DIR)) {
        const std::string name = entry.path().stem().string();
        EXPECT_TRUE(built.count(name)) << entry.path() << " names no plug-in of this build";
    }
}

} // namespace
} // namespace pagetest
