/*
 * Sets up a page without controls: the base class takes the parameters first, and without a page
 * the frame, info texts and borders are all skipped.
 */
#include "cReverseUI.h"

namespace allplugins {

void cReverseUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters)); // also sets the host options
    LXPage page = settingsPage();
    if (!page)
        return;
    addPageFrame(page, {.tabs = masterAndInfoTabs({.caption = L"reverse playback"})});
    addInfoLabels(page, {.page = L"Page2W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L" no user controls"});
    addMeasureAndBorders();
}

} // namespace allplugins
