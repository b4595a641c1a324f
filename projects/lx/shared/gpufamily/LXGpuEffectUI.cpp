/*
 * Assembles the settings page in a fixed order, calling the member for its tabs and controls along
 * the way.
 */
#include "LXGpuEffectUI.h"

namespace allplugins {

LXGpuEffectUI::LXGpuEffectUI() = default;
LXGpuEffectUI::~LXGpuEffectUI() = default;

void LXGpuEffectUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return;
    const std::vector<PageTab> tabs = pageTabs();
    // The member must return at least one tab, since back() on an empty vector is undefined; the
    // logo and info labels go to whichever page the last tab names.
    const std::wstring infoPage = tabs.back().page;
    addPageFrame(page, {.tabs = tabs, .group = L"settings"});
    if (showsInfoLogo())
        addInfoLogo(page, infoPage);
    addEffectControls(page);
    addInfoLabels(page, {.page = infoPage});
    addControlsAfterInfoLabels(page);
    setInfoTexts({.spare1 = L"openGL GPU plugin. System requirements apply."});
    addMeasureAndBorders();
}

void LXGpuEffectUI::addControlsAfterInfoLabels(LXPage&) {}

std::vector<PageTab> LXGpuEffectUI::familyTabs(const std::wstring& title, const std::wstring& key)
{
    // An empty key means the title serves as both caption and key.
    return masterAndInfoTabs({.caption = title, .key = key.empty() ? title : key}, {.key = L"+"});
}

} // namespace allplugins
