#include "cReverseUI.h"

namespace allplugins {

void cReverseUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters)); // also sets the host options
    LXPage page = settingsPage();
    if (!page)
        return;
    const PageTab playback{.button = L"master",
                           .key = L"master",
                           .caption = L"reverse playback",
                           .page = L"Page1W",
                           .rect = {1, 1.5f, 7, 1},
                           .flag = 1};
    const PageTab info{
        .button = L"Page2B", .key = L"info", .caption = L"info", .page = L"Page2W", .rect = {1, 4.5f, 7, 1}};
    addPageFrame(page, {.tabs = {playback, info}});
    addInfoLabels(page, {.page = L"Page2W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L" no user controls"});
    addMeasureAndBorders();
}

} // namespace allplugins
