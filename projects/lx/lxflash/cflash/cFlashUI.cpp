/*
 * Builds the flash's settings page and keeps its range usable while it is edited. onSetSettings
 * makes the controls; later changes arrive in onParamChange, which lets the base class act first,
 * turns the two set buttons into writes of the current frame, holds slider values to the clip
 * length and ends with the shared range correction. The in and out frames live in the parameter
 * set, where the render object reads them by the same keys.
 */
#include "cFlashUI.h"

#include "FlashKeys.h"
#include "logging/LXLog.h"
#include "ui/HostOptions.h"

namespace allplugins {

void cFlashUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The argument is moved from here, so the rest of the method works through m_Params.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return;
    m_Params->setBool(kForceSingleRenderProcess, true);
    // An off frame is cleared to transparent black, so the result's alpha carries meaning and is
    // declared as a key.
    m_Params->setBool(kResultHasKey, true);

    addRangePageFrame(page, false);
    page.button({.control = L"Page1W_setInC", .key = flash::kSetIn, .rect = {1, 3, 8, 1}, .caption = L"set  In"});
    page.button({.control = L"Page1W_setOutC", .key = flash::kSetOut, .rect = {16, 3, 8, 1}, .caption = L"set Out"});
    addRangeSlider(page, {.control = L"Page1W_startTimeC",
                          .key = flash::kStartTime,
                          .rect = {1, 1, 8, 2},
                          .caption = L"start FLASH at frame",
                          .initial = 1});
    addRangeSlider(page, {.control = L"Page1W_endTimeC",
                          .key = flash::kEndTime,
                          .rect = {16, 1, 8, 2},
                          .caption = L"end FLASH at frame",
                          .initial = 2});
    page.label({.control = L"Page1W_durationC", .key = flash::kDuration, .rect = {9, 3, 7, 0.8f}});
    // The minimum of 1 keeps the cycle at two frames or more. With 1 on, 1 off and the in frame at
    // 10, frame 11 shows, 12 is blanked and 13 shows again.
    const auto addCycleSlider = [&](const wchar_t* control, const wchar_t* key, float row, const wchar_t* unit) {
        page.slider({.control = control,
                     .key = key,
                     .rect = {24.5f, row, 5.5f, 1},
                     .tag = L"LX",
                     .unit = unit,
                     .initial = 1,
                     .minimum = 1,
                     .maximum = 50,
                     .digits = 2,
                     .decimals = 0,
                     .smallStep = 0.2f,
                     .largeStep = 0.2f});
    };
    addCycleSlider(L"Page1W_PlayFramesC", flash::kPlayFrames, 1, L"frames ON  ");
    addCycleSlider(L"Page1W_skipFramesC", flash::kSkipFrames, 2, L"frames OFF  ");
    addRangeInfoPage(page, L"Flash: frames on and off between the in and out frames");
    addMeasureAndBorders(cColour::kBlue);
}

void cFlashUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    const int clipLength = clipFrames();
    logInfo(L" startTc=%ls", sourceStart().toString().c_str());
    logInfo(L" endTc=%ls", clipEndLess(1).toString().c_str());
    logInfo(L"clipDuration %d frames", clipLength);
    countChange();

    if (key == flash::kSetIn) {
        logInfo(L"setIn %d", m_CurrentFrame);
        writeFrame(flash::kStartTime, m_CurrentFrame);
        // The new in frame may lie at or past the out frame, which would leave no frame strictly
        // between them.
        keepOutAfterIn();
    } else if (key == flash::kSetOut) {
        writeFrame(flash::kEndTime, m_CurrentFrame);
        keepInBeforeOut();
    } else if (key == flash::kEndTime) {
        // The range stays inside the clip.
        if (m_Params->getFloat(flash::kEndTime, 0.0f) >= static_cast<float>(clipLength)) {
            // The out frame itself is not part of the range: in a clip of 100 frames an out frame
            // of 100 still lets the flash reach frame 99.
            writeFrame(flash::kEndTime, clipLength);
            logInfo(L"now %d", clipLength);
        }
    } else if (key == flash::kStartTime) {
        // The in frame stops one lower than the out frame can, at 99 for 100 frames, so that it
        // can stay below it.
        if (m_Params->getFloat(flash::kStartTime, 0.0f) >= static_cast<float>(clipLength))
            writeFrame(flash::kStartTime, clipLength - 1);
    }
    correctRangeAndWriteDuration();
    if (m_Monitor)
        m_Monitor->refresh();
}

} // namespace allplugins
