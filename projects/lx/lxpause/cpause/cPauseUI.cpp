/*
 * Builds the pause's page when the settings arrive, then keeps its texts and range in step as the
 * host calls back. The parameter set is the shared state: the controls and range edits store their
 * values there, and the render reads the in and out frames from the same keys. A parameter change
 * first corrects the range and rewrites the texts, then acts on the key that changed, and last
 * refreshes the monitor. A frame change only rewrites the status text, and the timeline events are
 * worked out anew from the stored range at each request.
 */
#include "cPauseUI.h"

#include "PauseKeys.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"
#include "tplugin/cTpluginTimeLineEvent.h"
#include "ui/HostOptions.h"

namespace allplugins {

void cPauseUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The base class comes first, and the parameter set is moved into it, so from here on the
    // settings are reached through m_Params and no longer through the argument.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return;
    // Every render object holds its own copy of the paused frame, so renders may run in
    // several processes.
    m_Params->setBool(kForceSingleRenderProcess, false);
    m_Params->setBool(kResultHasKey, true);

    addRangePageFrame(page, true);
    // Has to run before the two placeholder texts below are set, as it makes the labels that show
    // them. The match-frame placeholder stays until updateRange first writes over it.
    addSettingsControls(page);
    addAdvancedControls(page);
    addRangeInfoPage(page, L"Pause: holds the in frame up to the out frame, then plays on");
    m_Params->setString(pause::kDuration, L"dur XXX frames");
    m_Params->setString(pause::kMatchFrameText, L"Matchframe TC XX:XX:XX:XX");
    addMeasureAndBorders();
}

void cPauseUI::addSettingsControls(LXPage& page)
{
    page.toggle({.control = L"Page1W_bypassC", .key = pause::kBypass, .rect = {26, 1, 4, 2}, .caption = L"bypass"});
    page.button({.control = L"Page1W_setInC", .key = pause::kSetIn, .rect = {0, 3, 8, 1}, .caption = L"set  In"});
    page.button({.control = L"Page1W_setOutC", .key = pause::kSetOut, .rect = {17, 3, 8, 1}, .caption = L"set Out"});
    // The page starts with in frame 1 and out frame 2: output frames 1 and 2 show source frame 1,
    // and output frame 3 shows source frame 3 - (2 - 1) = 2.
    addRangeSlider(page, {.control = L"Page1W_startTimeC",
                          .key = pause::kStartTime,
                          .rect = {0, 1, 8, 2},
                          .caption = L"pause at frame",
                          .initial = 1});
    addRangeSlider(page, {.control = L"Page1W_endTimeC",
                          .key = pause::kEndTime,
                          .rect = {17, 1, 8, 2},
                          .caption = L"resume at frame",
                          .initial = 2});
    page.label({.control = L"Page1W_durationC", .key = pause::kDuration, .rect = {8, 2, 9, 1}});
    page.label({.control = L"Page1W_newEndTCC", .key = pause::kMatchFrameText, .rect = {8, 3, 9, 1}});
    page.label({.control = L"Page1W_pausedC", .key = pause::kPausedText, .rect = {26, 3, 4, 1}});
    page.button({.control = L"Page1W_refreshC", .key = pause::kRefresh, .rect = {11, 4, 3, 1}, .caption = L"refresh"});
}

void cPauseUI::addAdvancedControls(LXPage& page)
{
    page.label({.control = L"Page3W_interlacedSourceC",
                .key = pause::kInterlacedSource,
                .rect = {1, 1, 7, 0.8f},
                .text = L"interlaced source"});
    page.label({.control = L"Page3W_progressiveSourceC",
                .key = pause::kProgressiveSource,
                .rect = {9, 1, 7.2f, 0.8f},
                .text = L"progressive source"});
    // Two radio groups: how the held frame is deinterlaced, and which field it keeps.
    const std::wstring mode = L"Page3W_sharpC";
    // The render looks at "deinterlace OFF" first and at "sharp" only after that, so blending is
    // what remains when neither is set. The OFF button is 1.75 high to span the rows of both its
    // partners.
    page.radioGroup({{.control = mode,
                      .key = pause::kSharp,
                      .initial = true,
                      .rect = {2, 2, 5, 0.75f},
                      .caption = L"sharp",
                      .flag = 1},
                     {.control = L"Page3W_smoothC",
                      .key = pause::kSmooth,
                      .rect = {1, 3, 7, 0.75f},
                      .caption = L"smooth",
                      .flag = 1},
                     {.control = L"Page3W_noDeiC",
                      .key = pause::kNoDeinterlace,
                      .rect = {9, 2, 7, 1.75f},
                      .caption = L"deinterlace OFF",
                      .flag = 1}},
                    L"Page1W");
    const std::wstring field = L"Page3W_freezeF1C";
    // F1 and F2 stand at either end of the "sharp" button, in columns 1 and 7 of the same row.
    // They form a group of their own, so choosing a field leaves the deinterlace mode alone.
    page.radioGroup({{.control = field,
                      .key = pause::kFreezeField1,
                      .initial = true,
                      .rect = {1, 2, 1, 0.75f},
                      .caption = L"F1",
                      .flag = 1},
                     {.control = L"Page3W_freezeF2C",
                      .key = pause::kFreezeField2,
                      .rect = {7, 2, 1, 0.75f},
                      .caption = L"F2",
                      .flag = 1}},
                    field);
}

void cPauseUI::setCurrentFrame(int frame)
{
    LXBasePluginUI::setCurrentFrame(frame);
    if (!m_Params)
        return;
    // Both ends count as paused, as in PauseMapping::holds: with in frame 10 and out frame 60,
    // frames 10 and 60 read as paused and frame 61 as play.
    const bool held = frameValue(pause::kStartTime, frame) <= frame && frame <= frameValue(pause::kEndTime, frame);
    m_Params->setString(pause::kPausedText, held ? L"*-PAUSED-*" : L"play");
}

void cPauseUI::updateRange()
{
    // The correction must come first: the length it returns belongs to the corrected range, and
    // the time code below is worked out from that length.
    const int length = correctRangeAndWriteDuration();
    wchar_t text[64];
    formatToBuffer(text, L"Matchframe TC %ls", clipEndLess(length).toString().c_str());
    m_Params->setString(pause::kMatchFrameText, text);
}

void cPauseUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    const int clipLength = clipFrames();
    // Done before the key is looked at, so a change to a key without a branch below still leaves a
    // corrected range and fresh texts. The set buttons store a new frame afterwards and therefore
    // call it again.
    updateRange();
    // The render forces a reload of its held frame when the change number differs from the one it
    // last saw; otherwise it could go on drawing a copy deinterlaced with the old choices.
    countChange();

    if (key == pause::kSetIn) {
        // The current frame is stored before the two calls that follow, since they take no frame
        // and work from the stored range.
        writeFrame(pause::kStartTime, m_CurrentFrame);
        updateRange();
        keepOutAfterIn();
    } else if (key == pause::kRefresh) {
        updateRange();
    } else if (key == pause::kSetOut) {
        writeFrame(pause::kEndTime, m_CurrentFrame);
        updateRange();
        keepInBeforeOut();
    } else if (key == pause::kEndTime) {
        // A frame beyond the clip falls back to where the user stands.
        if (m_Params->getFloat(pause::kEndTime, 0.0f) >= static_cast<float>(clipLength))
            writeFrame(pause::kEndTime, m_CurrentFrame);
    } else if (key == pause::kStartTime) {
        // A frame equal to the clip length is replaced too: in a clip of 100 frames, 100 gives way
        // to the current frame and 99 stays.
        if (m_Params->getFloat(pause::kStartTime, 0.0f) >= static_cast<float>(clipLength))
            writeFrame(pause::kStartTime, m_CurrentFrame);
    }
    if (m_Monitor)
        m_Monitor->refresh();
}

void cPauseUI::publishTimelineEvents(tplugin::tTimeLineEventList& events, bool& flag)
{
    if (!m_Params)
        return;
    // For in frame 10 and out frame 60 the event is named "pause-50 frames". That is how far the
    // clip falls behind, while 51 output frames, 10 to 60, show the held one.
    const int start = frameValue(pause::kStartTime, 0);
    const int end = frameValue(pause::kEndTime, 50);
    // Subtracted as doubles, because the difference of two stored frames may not fit an int.
    const int length = truncToInt(static_cast<double>(end) - static_cast<double>(start));
    wchar_t name[64];
    formatToBuffer(name, L"pause-%d frames", length);
    m_Params->setString(pause::kEventName, name);
    events.push_back(cPtr<tplugin::cTpluginTimeLineEvent>(new tplugin::cTpluginTimeLineEvent(name, start, end, 0, 0)));
    flag = false;

    // The marker: the time code of the paused clip's last frame, near the clip's end.
    const int clipLength = clipFrames();
    const cTimeCode lastFrame = clipEndLess(frameBeside(length, 1));
    // The marker covers the last twentieth of the clip: with 1000 frames it runs from 950 to 1000.
    events.push_back(cPtr<tplugin::cTpluginTimeLineEvent>(new tplugin::cTpluginTimeLineEvent(
        lastFrame.toString(), truncToInt(0.95 * static_cast<double>(clipLength)), clipLength, 0, 0)));
}

} // namespace allplugins
