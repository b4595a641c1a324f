/*
 * Builds the strobe's page once the parameters arrive, and afterwards answers each parameter
 * change by composing the speed text anew. One radio group object is passed through both page
 * helpers, because the simple strobe stands on the settings page and the three motion modes on the
 * advanced page. The text comes from the hold that StrobeTiming derives from the parameters, so
 * page and renderer take their timing from the same source. The label on the settings page and the
 * change handler meet in one parameter, the speed key.
 */
#include "cStrobeUI.h"

#include "StrobeKeys.h"
#include "StrobeSpeedText.h"
#include "StrobeTiming.h"

namespace allplugins {

void cStrobeUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The argument is moved away here, so nothing below may read it.
    LXBasePluginUI::onSetSettings(std::move(parameters)); // also sets the host options
    LXPage page = settingsPage();
    // Without a page there is nothing to add controls to, and the info texts are not set either.
    if (!page)
        return;
    // Tab numbers do not follow the order of this list: the advanced tab stands second but is
    // number 3, which its controls carry in their Page3W names, while the info labels go to
    // Page2W.
    addPageFrame(page, {.tabs = {masterTab({.caption = L"settings"}),
                                 numberedTab({.number = 3,
                                              .key = L"advanced",
                                              .caption = L"advanced",
                                              .pageRect = tplugin::cRect{9, 0.5f, 21, 5}}),
                                 infoTab({.row = 3.5f})}});
    // Has to exist before both helpers run, since each adds its own modes to it by reference.
    LXRadioGroup mode(page, L"Page1W");
    addSettingsControls(page, mode);
    addAdvancedControls(page, mode);
    addInfoLabels(page, {.page = L"Page2W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L"Strobe: holds every source frame for the strobe length, or fades it into the next"});
    addMeasureAndBorders();
}

void cStrobeUI::addSettingsControls(LXPage& page, LXRadioGroup& mode)
{
    // The only one of the four modes marked initial, so a new page starts with the simple strobe.
    mode.add({.control = L"Page1W_simpleStrobeC",
              .key = strobe::kSimpleStrobe,
              .initial = true,
              .rect = {0, 1, 8, 1.5f},
              .caption = L"simpleStrobe",
              .flag = 1});
    const std::wstring sharp = L"Page1W_sharpC";
    page.radioGroup({{.control = sharp,
                      .key = strobe::kSharp,
                      .initial = true,
                      .rect = {8, 1, 3, 0.75f},
                      .caption = L"sharp",
                      .flag = 1},
                     {.control = L"Page1W_smoothC",
                      .key = strobe::kSmooth,
                      .rect = {8, 1.75f, 3, 0.75f},
                      .caption = L"smooth",
                      .flag = 1}},
                    L"Page1W");
    // The lower limit is the timing code's own constant, so the slider and StrobeTiming cannot
    // drift apart on the shortest hold.
    page.slider({.control = L"Page1W_holdTimeC",
                 .key = strobe::kHoldTime,
                 .rect = {22, 0, 8.4f, 4},
                 .caption = L"strobe length",
                 .initial = 15,
                 .minimum = StrobeTiming::kShortestHold,
                 .maximum = 50,
                 .digits = 2,
                 .decimals = 0,
                 .smallStep = 0.2f,
                 .largeStep = 0.2f});
    // This text is only a start: onParamChange writes the real speed under the same key.
    page.label({.control = L"Page1W_speed", .key = strobe::kSpeed, .rect = {22, 4, 8.4f, 1}, .text = L" speed is"});
}

void cStrobeUI::addAdvancedControls(LXPage& page, LXRadioGroup& mode)
{
    // The two labels head the columns below them: field modes from x 0, the frame mode from x 9.
    page.label({.control = L"Page3W_interlacedSourceC",
                .key = strobe::kInterlacedSource,
                .rect = {0, 1, 8, 0.8f},
                .text = L"interlaced source"});
    page.label({.control = L"Page3W_progressiveSourceC",
                .key = strobe::kProgressiveSource,
                .rect = {9, 1, 8, 0.8f},
                .text = L"progressive source"});
    mode.add({.control = L"Page3W_fieldsMoveF1C",
              .key = strobe::kFieldsMoveF1,
              .rect = {0, 2, 8, 1},
              .caption = L"inter-field motion (F1)",
              .flag = 1});
    mode.add({.control = L"Page3W_fieldsMoveF2C",
              .key = strobe::kFieldsMoveF2,
              .rect = {0, 3, 8, 1},
              .caption = L"inter-field motion (F2)",
              .flag = 1});
    mode.add({.control = L"Page3W_framesMoveC",
              .key = strobe::kFramesMove,
              .rect = {9, 2, 8, 1},
              .caption = L"inter-frame motion",
              .flag = 1});
    // Ends at x 17, just left of the bare toggle at 17.2 that it describes.
    page.label({.control = L"Page3W_addframeBlendC",
                .key = strobe::kAddFrameBlend,
                .rect = {9, 3, 8, 1},
                .text = L"add frame blend"});
    // No caption: the label beside it names it.
    page.toggle({.control = L"Page3W_forceDeiC", .key = strobe::kForceDeinterlace, .rect = {17.2f, 3.3f, 0.5f, 0.5f}});
    const std::wstring linear = L"Page3W_linearC";
    // The renderer chooses the fade's curve from the S-curve key alone, and takes off to mean
    // linear.
    page.radioGroup({{.control = linear,
                      .key = strobe::kLinear,
                      .initial = true,
                      .rect = {17.5f, 1, 2, 0.8f},
                      .caption = L"linear",
                      .flag = 1},
                     {.control = L"Page3W_sCurveC",
                      .key = strobe::kSCurve,
                      .rect = {19.5f, 1, 2, 0.8f},
                      .caption = L"sCurve",
                      .flag = 1}},
                    L"Page3W");
}

// Collects the hold, the mode flags and the source's rate, and lets strobeSpeedText turn them into
// words.
void cStrobeUI::onParamChange(const std::wstring& key)
{
    // The base class gets the change first, even when there are no parameters to write a text
    // into.
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    // Rewritten whatever changed: the text follows the hold the render uses.
    StrobeSpeed speed{.hold = StrobeTiming::fromParameters(*m_Params).hold,
                      .simpleStrobe = m_Params->getBool(strobe::kSimpleStrobe, false),
                      .framesMove = m_Params->getBool(strobe::kFramesMove, false)};
    // Without shared data the rate and the 1001 flag keep the values StrobeSpeed starts with, and
    // a text is still written.
    if (LXSharedData* shared = getSharedData()) {
        speed.fps = shared->getFps();
        speed.flag1001 = shared->getSourceFlag1001();
    }
    m_Params->setString(strobe::kSpeed, strobeSpeedText(speed));
}

} // namespace allplugins
