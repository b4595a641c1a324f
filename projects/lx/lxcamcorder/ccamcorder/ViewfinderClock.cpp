/*
 * Works out the time of day at a frame and turns it into text. timeAt() adds the start offset, the
 * set time and the running frame count, all at `rate`, and textAt() formats the sum.
 */
#include "ViewfinderClock.h"

#include "helpers/NumberConversions.h"
#include "helpers/TimeText.h"

namespace allplugins {

namespace {
bool isTimeCodeRate(int rate)
{
    switch (rate) {
    case torvane::kFps24:
    case torvane::kFps25:
    case torvane::kFps30:
    case torvane::kFps48:
    case torvane::kFps50:
    case torvane::kFps60: return true;
    default: return false;
    }
}
} // namespace

torvane::eFps clockRate(float hostRate, int moduleRate)
{
    const int host = truncToInt(hostRate);
    if (isTimeCodeRate(host))
        return static_cast<torvane::eFps>(host);
    if (isTimeCodeRate(moduleRate))
        return static_cast<torvane::eFps>(moduleRate);
    return torvane::kFps25;
}

torvane::cTimeCode ViewfinderClock::timeAt(int frame) const
{
    // The start offset's frame count is carried over to the clock's rate by way of 29.97 frames a second,
    // as the viewfinder has always counted it.
    const float offsetFrames = static_cast<float>(timeCodeStart.framesSinceMidnight()) * static_cast<float>(rate);
    // An offset of 3000 frames at rate 25 gives 75000 / 29.97, cut to 2502 frames.
    torvane::cTimeCode start(truncToInt(static_cast<double>(offsetFrames) / 29.97), rate, dropFrame);
    // The set time takes its rate and drop flag from start, so both sides of the sum count alike.
    start += torvane::cTimeCode(hours, minutes, seconds, 0, start.fps(), start.isDropFrame());
    torvane::cTimeCode clock(static_cast<long long>(frame), rate, false);
    clock += start;
    return clock;
}

std::wstring ViewfinderClock::textAt(int frame) const
{
    std::wstring text = timeCodeText(timeAt(frame), twelveHour, false, showSeconds, true, true);
    // Replaced, not removed, so the text keeps its length: "09:05" becomes " 9:05".
    if (!text.empty() && text[0] == L'0')
        text[0] = L' ';
    return text;
}

} // namespace allplugins
