#include "cFadeUI.h"

#include "FadeKeys.h"

namespace allplugins {

void cFadeUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters)); // also sets the host options
    LXPage page = settingsPage();
    if (!page)
        return; // no monitor or no page builder: nothing to build
    // The settings tab "master" shows Page1W, the info tab Page2W.
    addPageFrame(page, {.tabs = masterAndInfoTabs({.caption = L"Fade"})});
    page.slider({.control = L"Page1W_strength",
                 .key = fade::kStrength,
                 .rect = {0, 1, 8, 1},
                 .tag = L"LX",
                 .caption = L"strength",
                 .unit = L"%",
                 .initial = 50,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 3,
                 .decimals = 0});
    page.colour({.control = L"Page1W_colour", .key = fade::kColour, .rect = {9, 1, 6, 3}, .initial = cColour::kBlack});
    addInfoLabels(page, {.page = L"Page2W"});
    setInfoTexts({.spare1 = L"Fade to a colour"});
    addMeasureAndBorders();
}

} // namespace allplugins
