/*
 * Builds the sharpen settings page when the parameter set arrives: the base class takes the set
 * first, then the page is fetched and filled control by control. Nothing here touches pixels. The
 * controls and cSharpenRender::onRender are tied together by the shared keys of SharpenKeys.h, so
 * a key changed on one side leaves the other with its fallback value.
 */
#include "cSharpenUI.h"

#include <vector>

#include "SharpenKeys.h"
#include "ui/TogglePictures.h"

namespace allplugins {

void cSharpenUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The pointer is moved into the base call, so `parameters` must not be used below this line.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    // Without a page no control is made, and the closing addMeasureAndBorders is skipped as well.
    if (!page)
        return;
    addPageFrame(page,
                 {.tabs = masterAndInfoTabs({.caption = L"sharpen", .key = L"settings"}, {.row = 2.5f, .key = L"+"}),
                  .group = L"settings"});

    page.label({.control = L"Page1W_srcTypeC", .key = L"srcType", .rect = {2, 1, 10, 0.8f}, .text = L"source type"});
    // The render tests the progressive key alone: when it is off or not held, the odd and the even
    // rows are sharpened in separate passes, which agrees with "interlaced" starting selected.
    page.radioGroup({{.control = L"Page1W_ProcessFC",
                      .key = sharpen::kInterlaced,
                      .initial = true,
                      .rect = {7, 2, 5, 1},
                      .caption = L"interlaced"},
                     {.control = L"Page1W_ProcessAllC",
                      .key = sharpen::kProgressive,
                      .rect = {2, 2, 5, 1},
                      .caption = L"progressive"}});

    // The strength radios: "4" leads the group and starts selected.
    page.label({.control = L"Page1W_strengthC", .key = L"strength", .rect = {14, 1, 7, 0.8f}, .text = L"strength"});
    // A caption is its key's index plus one: "4" is kStrengthKeys[3], for which onRender picks
    // kernel 3, or 3 + kSharpenStrengths with high quality on.
    std::vector<LXPage::Toggle> strengths{{.control = L"Page1W_StrengthDC",
                                           .key = sharpen::kStrengthKeys[3],
                                           .initial = true,
                                           .rect = {17, 2, 1, 1},
                                           .caption = L"4"}};
    // Index 3 is left out because the leader already holds it. Each x is 14 + index, which leaves
    // the gap at 17 for "4".
    const struct {
        const wchar_t* control;
        const wchar_t* key;
        float x;
        const wchar_t* caption;
    } others[] = {
        {L"Page1W_StrengthAC", sharpen::kStrengthKeys[0], 14.0f, L"1"},
        {L"Page1W_StrengthBC", sharpen::kStrengthKeys[1], 15.0f, L"2"},
        {L"Page1W_StrengthCC", sharpen::kStrengthKeys[2], 16.0f, L"3"},
        {L"Page1W_StrengthEC", sharpen::kStrengthKeys[4], 18.0f, L"5"},
        {L"Page1W_StrengthFC", sharpen::kStrengthKeys[5], 19.0f, L"6"},
        {L"Page1W_StrengthGC", sharpen::kStrengthKeys[6], 20.0f, L"7"},
    };
    for (const auto& radio : others)
        strengths.push_back(
            {.control = radio.control, .key = radio.key, .rect = {radio.x, 2, 1, 1}, .caption = radio.caption});
    page.radioGroup(strengths);

    page.label({.control = L"Page1W_trimBC", .key = L"trimB", .rect = {24, 1, 5, 0.8f}, .text = L"trim brightness"});
    // The start value 0 equals the render's fallback, so an untouched slider and a missing value
    // give the same picture. The render drops fractions: -3.7 trims by -3.
    page.slider({.control = L"Page1W_trimBrightC",
                 .key = sharpen::kTrimBrightness,
                 .rect = {24, 2, 5, 1},
                 .caption = L"<-",
                 .unit = L"     ->",
                 .initial = 0,
                 .minimum = -20,
                 .maximum = 0,
                 .digits = 2,
                 .decimals = 0});

    addInfoLabels(page, {.page = L"Page2W"});

    // The render reads the toggle's key with the default true, so a new effect renders
    // with 5 x 5 kernels while the toggle, made off, shows its off picture until pressed.
    page.pictureToggle({.name = sharpen::kHighQuality,
                        .rect = {21.5f, 1, 2, 2},
                        .onPicture = kHqOnPicture,
                        .offPicture = kHqOffPicture});

    addMeasureAndBorders();
}

} // namespace allplugins
