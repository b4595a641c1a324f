// The counter's user-interface object on the recording page host: what lxhost cannot show (no monitor, no page
// builder, a page built again over stored looks and a chosen font) and the pads' labels.
#include <algorithm>
#include <string>

#include "CounterKeys.h"
#include "CounterPadMarker.h"
#include "PageHostFixture.h"
#include "cCounterUI.h"

using namespace lxtest;
using namespace allplugins;

using CounterUI = PageHostFixture<cCounterUI>;

namespace {
bool endsWith(const std::wstring& line, const std::wstring& end)
{
    return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
}
bool logged(const std::vector<std::wstring>& lines, const std::wstring& end)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::wstring& l) { return endsWith(l, end); });
}
} // namespace

// The value of a change is asked of the page builder; without one the change is still logged, value empty.
TEST_F(CounterUI, AChangeIsLoggedWithoutMonitorOrPageBuilder)
{
    ui->onSetSettings(params);
    params->putFloat(counter::kFade, 50.0f);
    ui->onParamChange(counter::kFade);
    EXPECT_TRUE(logged(service->info(), L"onParamChange fade ")) << service->info().size();

    monitor->builder = nullptr;
    ui->attachMonitor(monitor);
    ui->onSetSettings(params);
    service->clear();
    ui->onParamChange(counter::kText);
    EXPECT_TRUE(logged(service->info(), L"onParamChange Text "));
}

TEST_F(CounterUI, RebuildingThePageKeepsTheStoredLooksAndTheChosenFont)
{
    attachAll();
    // A look stored earlier, kept in its hidden parameter, and a font chosen from the "A" families.
    params->putFloat(L"demoA_FontHeight_lxp", 77.0f);
    params->putInt(counter::kFontInitial, 1);
    params->putInt(counter::kFontName, 1);
    ui->onSetSettings(params);
    EXPECT_EQ(params->getInt(counter::kFontName), 1);

    ui->onParamChange(L"demoA");
    EXPECT_EQ(params->getFloat(L"FontHeight", 0.0f), 77.0f);
}

TEST(CounterPadMarker, TheLabelGivesThePositionTheBoxShadowsLess50)
{
    struct Case {
        const wchar_t* label;
        int x, y;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"Text Position", -300, 100, L"Text Position:  x: -300\ty: 100"},
        {L"Text Shadow", -250, 105, L"Text Shadow:  x: -250\ty: 105"},
        {L"Box Shadow", -200, 115, L"Box Shadow:  x: -250\ty: 65"},
        {L"Box Shadow", 50, 50, L"Box Shadow:  x: 0\ty: 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cCounterPadMarker(c.label).labelText(c.x, c.y), c.text);
}
