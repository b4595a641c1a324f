/*
 * Answers queries about a clip's size, rate, name and time codes from a description stored at
 * construction. The start time codes come straight from its timing, while those of the current
 * frame also depend on a shared render clock, read anew at each call, so their answers move as the
 * clock does. The frame size and rectangle both go through getImageSize, which keeps the three in
 * agreement.
 */
#include "lxhost/ClipFormatInfo.h"

namespace lxhost {

namespace {
void split(const torvane::cTimeCode& tc, int& hours, int& minutes, int& seconds, int& frames, bool& drop)
{
    hours = tc.hour();
    minutes = tc.minute();
    seconds = tc.second();
    frames = tc.frame();
    drop = tc.isDropFrame();
}
} // namespace

// m_Length is read from the member, as the parameter has been moved from by then. Members are
// initialised in order of declaration, so m_Description must stay declared before m_Length.
ClipFormatInfo::ClipFormatInfo(ClipDescription description, std::shared_ptr<RenderClock> clock)
    : m_Description(std::move(description)), m_Length(m_Description.length), m_Clock(std::move(clock))
{}

void ClipFormatInfo::getImageSize(int& width, int& height)
{
    width = m_Description.width;
    height = m_Description.height;
}

void ClipFormatInfo::getAspect(int& first, int& second)
{
    first = 1;
    second = 1;
}

void ClipFormatInfo::getFrameSize(int& width, int& height) { getImageSize(width, height); }

void ClipFormatInfo::getRect(int& x, int& y, int& width, int& height)
{
    x = 0;
    y = 0;
    getImageSize(width, height);
}

int ClipFormatInfo::getProgressiveScan() { return m_Description.progressive ? 1 : 0; }
int ClipFormatInfo::getInfoValue() { return 0; }
bool ClipFormatInfo::getInfoFlag() { return false; }

void ClipFormatInfo::getSourceTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop)
{
    split(m_Description.timing.sourceStart(), hours, minutes, seconds, frames, drop);
}

int ClipFormatInfo::getSourceLength() { return m_Length; }
torvane::eFps ClipFormatInfo::getFrameRate() { return m_Description.timing.fps; }
torvane::eFps ClipFormatInfo::getFps() { return m_Description.timing.fps; }
bool ClipFormatInfo::getSourceFlag1001() { return m_Description.timing.flag1001; }

void ClipFormatInfo::getDestTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop)
{
    split(m_Description.timing.destinationStart(), hours, minutes, seconds, frames, drop);
}

std::wstring ClipFormatInfo::getName() { return m_Description.name; }

void ClipFormatInfo::getFrameSourceTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop)
{
    // Without a clock, frame 1 is used. The number is loaded once, so all five parts describe the
    // same frame even if the clock moves on meanwhile.
    const int frame = m_Clock ? m_Clock->frame.load() : 1;
    split(m_Description.timing.sourceTimeCodeOf(frame), hours, minutes, seconds, frames, drop);
}

void ClipFormatInfo::getFrameDestTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop)
{
    const int frame = m_Clock ? m_Clock->frame.load() : 1;
    split(m_Description.timing.destinationTimeCodeOf(frame), hours, minutes, seconds, frames, drop);
}

} // namespace lxhost
