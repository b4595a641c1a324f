/*
 * Sets two host options, then lays out the delay slider and the radio pair whose values the render
 * looks up for each frame. The base call comes first because it is handed the parameter set;
 * everything after it goes through m_Params. The options are set even when no settings page comes
 * back, while the controls, info texts and borders are skipped.
 */
#include "cChromaDelayUI.h"

#include "ChromaDelayKeys.h"
#include "ui/HostOptions.h"

namespace allplugins {

void cChromaDelayUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    // Frames are independent of each other: the host may render them in several processes.
    m_Params->setBool(kForceSingleRenderProcess, false);
    m_Params->setBool(kResultHasKey, true);
    if (LXPage page = settingsPage()) {
        addPageFrame(page, {.tabs = {masterTab({.caption = L"ChromaDelay", .pageRect = tplugin::cRect{9, 0, 30.5f, 5}}),
                                     infoTab({.number = 3, .pageRect = tplugin::cRect{9, 0.5f, 30.5f, 5}})},
                            .backdrop = {0, 0, 40, 6}});
        // The render truncates this value toward zero, so 2.75 moves the colour 2 pixels and -0.5
        // moves it none. At 10, pixel 100 takes the colour of pixel 90.
        page.slider({.control = L"Page1W_ChromaDelay",
                     .key = chromadelay::kDelay,
                     .rect = {5, 1.5f, 8, 3.5f},
                     .caption = L"    Y-C Delay",
                     .unit = L"pixel(s)   ",
                     .initial = 0,
                     .minimum = -50,
                     .maximum = 50,
                     .digits = 2,
                     .decimals = 0,
                     .smallStep = 0.01f,
                     .largeStep = 0.01f});
        // "Y" sits above "Y+C", which leads the pair and starts on.
        const std::wstring group = L"Page1W_YC";
        // The render reads only the "Y" parameter of this pair; while it is on, the slider has no
        // effect.
        page.radioGroup(
            {{.control = group,
              .key = chromadelay::kLumaAndChroma,
              .initial = true,
              .rect = {13, 2.5f, 6, 2.5f},
              .caption = L"Y+C",
              .flag = 1},
             {.control = L"Page1W_justY", .key = chromadelay::kLumaOnly, .rect = {13, 1.5f, 6, 1}, .caption = L"Y"}},
            group);
        addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});
        setInfoTexts({.spare1 = L"Chroma delay: the colour moved sideways against the luma",
                      .spare2 = L"works on 8-bit Y'CbCr (BT.709, full range)",
                      .version = L"ChromaDelay 1.0"});
        addMeasureAndBorders();
    }
}

} // namespace allplugins
