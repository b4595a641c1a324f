#include "cSoloRGBUI.h"

#include "SoloRGBKeys.h"

namespace allplugins {

void cSoloRGBUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return;
    addPageFrame(page, {.tabs = masterAndInfoTabs({.caption = L"SoloRGB", .key = L"SoloRGB"}, {.key = L"+"}),
                        .group = L"settings"});
    page.box({.name = L"Page1W_bg", .rect = {0, 1, 9.4f, 3.8f}, .colour = cColour::kWhite});

    // One radio group, led by "BLUE", which starts selected.
    const std::wstring group = L"Page1W_mode3C";
    page.toggle({.control = group,
                 .key = solorgb::kBlueOnly,
                 .initial = true,
                 .group = group,
                 .rect = {6.2f, 2, 3, 2},
                 .caption = L"BLUE"});
    page.toggle({.control = L"Page1W_mode4C",
                 .key = solorgb::kGreenOnly,
                 .group = group,
                 .rect = {3.2f, 2, 3, 2},
                 .caption = L"GREEN"});
    page.toggle({.control = L"Page1W_mode5C",
                 .key = solorgb::kRedOnly,
                 .group = group,
                 .rect = {0.2f, 2, 3, 2},
                 .caption = L"RED"});
    page.toggle({.control = L"Page1W_mode6C",
                 .key = solorgb::kBypass,
                 .group = group,
                 .rect = {0.2f, 1.2f, 9, 0.8f},
                 .caption = L"BYPASS"});

    addInfoLabels(page, {.page = L"Page2W"});

    // Colour strips under the radios.
    page.box({.name = L"Page1W_aa", .rect = {0.2f, 4, 3, 0.5f}, .colour = cColour::kRed});
    page.box({.name = L"Page1W_bb", .rect = {6.2f, 4, 3, 0.5f}, .colour = cColour::kBlue});
    page.box({.name = L"Page1W_cc", .rect = {3.2f, 4, 3, 0.5f}, .colour = cColour::kGreen});

    addMeasureAndBorders();
}

} // namespace allplugins
