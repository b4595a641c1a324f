/*
 * Builds the page parts for editing a frame range and keeps its two ends in order. The in and out
 * frames live in the parameter set as floats, and the helpers read and write them there, so the
 * next read sees a correction. The current frame stands in for a missing key, and the set-in and
 * set-out corrections move the opposite end to the frame beside it. Clip start and length come
 * from the shared data instead; without it the length is 0 frames at 25 fps.
 */
#include "LXFrameRangeUI.h"

#include "FrameRangeKeys.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"

namespace allplugins {

void LXFrameRangeUI::addRangePageFrame(LXPage& page, bool withAdvancedTab)
{
    PageFrame frame{.backdrop = {1, 0, 9, 6}};
    frame.tabs.push_back(masterTab({.caption = L"settings"}));
    if (withAdvancedTab)
        frame.tabs.push_back(numberedTab({.number = 3, .key = L"advanced", .caption = L"advanced"}));
    frame.tabs.push_back(infoTab({.row = 3.5f}));
    addPageFrame(page, frame);
}

void LXFrameRangeUI::addRangeInfoPage(LXPage& page, const wchar_t* spare1)
{
    addInfoLabels(page, {.page = L"Page2W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = spare1});
}

void LXFrameRangeUI::addRangeSlider(LXPage& page, const RangeSlider& slider)
{
    page.slider({.control = slider.control,
                 .key = slider.key,
                 .rect = slider.rect,
                 .caption = slider.caption,
                 .initial = slider.initial,
                 .minimum = slider.initial,
                 .maximum = 9999999.0f,
                 .digits = 7,
                 .decimals = 0,
                 .smallStep = 0.2f,
                 .largeStep = 0.2f});
}

int LXFrameRangeUI::frameValue(const wchar_t* key, int fallback) const
{
    // With a parameter set, even the fallback passes through float, which holds every whole number
    // exactly only up to 16777216; the sliders' limit of 9999999 lies within that.
    return m_Params ? truncToInt(m_Params->getFloat(key, static_cast<float>(fallback))) : fallback;
}

void LXFrameRangeUI::writeFrame(const wchar_t* key, int frame)
{
    if (m_Params)
        m_Params->setFloat(key, static_cast<float>(frame));
}

int LXFrameRangeUI::frameBeside(int frame, int step) { return truncToInt(static_cast<double>(frame) + step); }

void LXFrameRangeUI::countChange()
{
    // The count advances without a parameter set too, so the next write that succeeds includes the
    // changes made meanwhile.
    ++m_ChangeCounter;
    if (m_Params)
        m_Params->setFloat(framerange::kChangeNumber, static_cast<float>(m_ChangeCounter));
}

void LXFrameRangeUI::keepOutAfterIn()
{
    if (!m_Params)
        return;
    const float current = static_cast<float>(m_CurrentFrame);
    // Equal ends count as out of order. With the in frame just set at 120 and the out frame at
    // 100, the out frame becomes 121. When neither key is stored, both read as the current frame,
    // so the out frame is written as well.
    if (m_Params->getFloat(framerange::kStartTime, current) >= m_Params->getFloat(framerange::kEndTime, current))
        writeFrame(framerange::kEndTime, frameBeside(m_CurrentFrame, 1));
}

void LXFrameRangeUI::keepInBeforeOut()
{
    if (!m_Params)
        return;
    const float current = static_cast<float>(m_CurrentFrame);
    // The mirror case: an out frame set at 80 with the in frame at 90 moves the in frame to 79.
    if (m_Params->getFloat(framerange::kStartTime, current) >= m_Params->getFloat(framerange::kEndTime, current))
        writeFrame(framerange::kStartTime, frameBeside(m_CurrentFrame, -1));
}

int LXFrameRangeUI::correctRangeAndWriteDuration()
{
    const int start = frameValue(framerange::kStartTime, m_CurrentFrame);
    const int end = frameValue(framerange::kEndTime, m_CurrentFrame);
    // Unlike the two corrections above, equal ends are left alone here and give a length of 0.
    if (end < start)
        writeFrame(framerange::kEndTime, frameBeside(start, 1));
    // Saturated: a range between two extreme stored frames still gives a defined length.
    const int length = truncToInt(static_cast<double>(end) - static_cast<double>(start));
    wchar_t text[64];
    formatToBuffer(text, L"dur. %d frames", length);
    if (m_Params)
        m_Params->setString(framerange::kDuration, text);
    return length;
}

cTimeCode LXFrameRangeUI::sourceStart()
{
    LXSharedData* shared = getSharedData();
    return shared ? shared->getSourceTimeCode() : cTimeCode();
}

cTimeCode LXFrameRangeUI::sourceLength(int& frames)
{
    LXSharedData* shared = getSharedData();
    const int length = shared ? shared->getSourceLength() : 0;
    const auto fps = static_cast<torvane::eFps>(shared ? shared->getFps() : 25);
    const cTimeCode code(length, fps, false);
    frames = code.framesSinceMidnight();
    return code;
}

cTimeCode LXFrameRangeUI::clipEndLess(int frames)
{
    int length = 0;
    cTimeCode end = sourceStart();
    // At 25 fps, a start of 01:00:00:00 with a clip of 250 frames, less 10, gives 01:00:09:15.
    end += sourceLength(length);
    end -= frames;
    return end;
}

int LXFrameRangeUI::clipFrames()
{
    int frames = 0;
    sourceLength(frames);
    return frames;
}

} // namespace allplugins
