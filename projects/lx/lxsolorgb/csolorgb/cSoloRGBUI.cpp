/*
 * Fills the channel solo's settings page once the base class has taken the parameter set: one
 * radio group for the channel or bypass, plus plain boxes as decoration. The chosen radio reaches
 * cSoloRGBRender through its key, which the render looks up for each frame.
 */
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
    // Bypass shares the group with the channels, so choosing it replaces the channel. Should
    // several keys be on, the render takes bypass first, then red, green and blue.
    page.radioGroup(
        {{.control = group, .key = solorgb::kBlueOnly, .initial = true, .rect = {6.2f, 2, 3, 2}, .caption = L"BLUE"},
         {.control = L"Page1W_mode4C", .key = solorgb::kGreenOnly, .rect = {3.2f, 2, 3, 2}, .caption = L"GREEN"},
         {.control = L"Page1W_mode5C", .key = solorgb::kRedOnly, .rect = {0.2f, 2, 3, 2}, .caption = L"RED"},
         {.control = L"Page1W_mode6C", .key = solorgb::kBypass, .rect = {0.2f, 1.2f, 9, 0.8f}, .caption = L"BYPASS"}},
        group);

    addInfoLabels(page, {.page = L"Page2W"});

    // Colour strips under the radios.
    page.box({.name = L"Page1W_aa", .rect = {0.2f, 4, 3, 0.5f}, .colour = cColour::kRed});
    // Each strip repeats its radio's x and width (BLUE: 6.2 and 3) and starts at 4, where the
    // radios end (2 + 2), so they must move together.
    page.box({.name = L"Page1W_bb", .rect = {6.2f, 4, 3, 0.5f}, .colour = cColour::kBlue});
    page.box({.name = L"Page1W_cc", .rect = {3.2f, 4, 3, 0.5f}, .colour = cColour::kGreen});

    addMeasureAndBorders();
}

} // namespace allplugins
