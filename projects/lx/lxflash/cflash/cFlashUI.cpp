#include "cFlashUI.h"

#include "FlashKeys.h"
#include "logging/LXLog.h"
#include "ui/HostOptions.h"

namespace allplugins {

void cFlashUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return;
    m_Params->setBool(kForceSingleRenderProcess, true);
    m_Params->setBool(kResultHasKey, true);

    addPageFrame(
        page,
        {.tabs =
             {{.button = L"master",
               .key = L"master",
               .caption = L"settings",
               .page = L"Page1W",
               .rect = {1, 1.5f, 7, 1},
               .flag = 1},
              {.button = L"Page2B", .key = L"info", .caption = L"info", .page = L"Page2W", .rect = {1, 3.5f, 7, 1}}},
         .backdrop = {1, 0, 9, 6}});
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
    addInfoLabels(page, {.page = L"Page2W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L"Flash: frames on and off between the in and out frames"});
    addMeasureAndBorders(cColour::kBlue);
}

void cFlashUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    const cTimeCode start = sourceStart();
    int clipFrames = 0;
    cTimeCode end = start;
    end += sourceLength(clipFrames);
    end -= 1;
    logInfo(L" startTc=%ls", start.toString().c_str());
    logInfo(L" endTc=%ls", end.toString().c_str());
    logInfo(L"clipDuration %d frames", clipFrames);
    countChange();

    if (key == flash::kSetIn) {
        logInfo(L"setIn %d", m_CurrentFrame);
        writeFrame(flash::kStartTime, m_CurrentFrame);
        keepOutAfterIn();
    } else if (key == flash::kSetOut) {
        writeFrame(flash::kEndTime, m_CurrentFrame);
        keepInBeforeOut();
    } else if (key == flash::kEndTime) {
        // The range stays inside the clip.
        if (m_Params->getFloat(flash::kEndTime, 0.0f) >= static_cast<float>(clipFrames)) {
            writeFrame(flash::kEndTime, clipFrames);
            logInfo(L"now %d", clipFrames);
        }
    } else if (key == flash::kStartTime) {
        if (m_Params->getFloat(flash::kStartTime, 0.0f) >= static_cast<float>(clipFrames))
            writeFrame(flash::kStartTime, clipFrames - 1);
    }
    correctRangeAndWriteDuration();
    if (m_Monitor)
        m_Monitor->refresh();
}

} // namespace allplugins
