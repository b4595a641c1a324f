#include "cFadeUI.h"

#include "FadeKeys.h"

namespace allplugins {

void cFadeUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters)); // also sets the host options
    LXPage page = settingsPage();
    if (!page)
        return; // no monitor or no page builder: nothing to build
    const PageTab settings{.button = L"master",
                           .key = L"master",
                           .caption = L"Fade",
                           .page = L"Page1W",
                           .rect = {1, 1.5f, 7, 1},
                           .flag = 1};
    const PageTab info{
        .button = L"Page2B", .key = L"info", .caption = L"info", .page = L"Page2W", .rect = {1, 4.5f, 7, 1}};
    addPageFrame(page, {.tabs = {settings, info}});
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
