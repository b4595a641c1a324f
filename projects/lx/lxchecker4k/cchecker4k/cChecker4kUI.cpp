/*
 * Builds the checkerboard's settings page and keeps its tile count label current. onSetSettings
 * lays out the tabs, the radios and the label; onParamChange then rewrites the label from the
 * radios' parameters, through the same function the render uses but with a different fallback.
 * Both call the base class first and stop there while m_Params is null.
 */
#include "cChecker4kUI.h"

#include "Checker4kKeys.h"
#include "CheckerTiles.h"
#include "helpers/TextFormat.h"

namespace allplugins {

void cChecker4kUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The pointer is moved into the base call, so the code below must go through m_Params and not
    // touch the argument again.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    if (LXPage page = settingsPage()) {
        addPageFrame(page, {.tabs = {masterTab({.caption = L"Checker4k", .pageRect = tplugin::cRect{9, 0, 30.5f, 5}}),
                                     infoTab({.number = 3, .pageRect = tplugin::cRect{9, 0.5f, 30.5f, 5}})},
                            .backdrop = {0, 0, 40, 6}});
        // One radio group led by "medium", which starts selected; left to right the
        // radios read tiny, small, medium, large.
        const std::wstring group = L"Page1W_MedC";
        // Position comes from each rect, not from the list order: tiny starts at 0.2, small at
        // 7.2, medium at 14.2 and large at 21.2, each 7 wide.
        page.radioGroup({{.control = group,
                          .key = checker4k::kMedium,
                          .initial = true,
                          .rect = {14.2f, 1.5f, 7, 1.5f},
                          .caption = L"medium"},
                         {.control = L"Page1W_largeSmallC",
                          .key = checker4k::kSmall,
                          .rect = {7.2f, 1.5f, 7, 1.5f},
                          .caption = L"small"},
                         {.control = L"Page1W_LargeC",
                          .key = checker4k::kLarge,
                          .rect = {21.2f, 1.5f, 7, 1.5f},
                          .caption = L"large"},
                         {.control = L"Page1W_VSmallC",
                          .key = checker4k::kTiny,
                          .rect = {0.2f, 1.5f, 7, 1.5f},
                          .caption = L"tiny"}});
        page.label({.control = L"Page1W_Warning1", .key = checker4k::kTileCountText, .rect = {0.2f, 3.5f, 28, 1}});
        addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});

        setInfoTexts({.spare1 = L"Checkerboard alpha test pattern", .spare2 = L"--", .version = L"Checker4k 1.0"});
        // Stands in the label until onParamChange writes a count.
        m_Params->setString(checker4k::kTileCountText, L"-");
    }
    addMeasureAndBorders();
}

void cChecker4kUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    // The page's count: 0 while no size is chosen, although the render then draws 90 x 90.
    const int tiles = checkerTilesPerSide(*m_Params, 0);
    wchar_t text[64];
    // The count is per side, so it is squared: medium gives 20 * 20 = 400, tiny 50 * 50 = 2500.
    formatToBuffer(text, L"image has %d tiles.", tiles * tiles);
    m_Params->setString(checker4k::kTileCountText, text);
}

} // namespace allplugins
