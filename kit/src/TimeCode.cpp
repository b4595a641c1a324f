/*
 * Converts between hour, minute, second and frame labels and a count of real frames since
 * midnight, including drop-frame counting, which skips some labels but no frames. An object keeps
 * the count, its rate and the drop flag. Constructors and arithmetic store the count through
 * setCount, which wraps it into one day, and parts works the labels out again for the accessors
 * and toString.
 */
#include "torvane/cTimeCode.h"

#include <cwchar>

namespace torvane {

namespace {

// A rate that is not positive counts as 1, which keeps the divisions by the rate valid.
int nominalRate(eFps fps) { return fps > 0 ? static_cast<int>(fps) : 1; }

// Frame labels skipped at each minute that is not a multiple of ten: 2 at 30, 4 at 60.
int droppedPerMinute(eFps fps, bool drop)
{
    if (!drop)
        return 0;
    if (fps == kFps30)
        return 2;
    if (fps == kFps60)
        return 4;
    return 0;
}

} // namespace

// The drop flag is kept only at rates that skip labels, so asking for it at another rate gives
// plain counting.
cTimeCode::cTimeCode(int hours, int minutes, int seconds, int frames, eFps fps, bool dropFrame)
    : m_Fps(fps), m_Drop(droppedPerMinute(fps, dropFrame) != 0)
{
    const long long rate = nominalRate(fps);
    const long long totalMinutes = 60LL * hours + minutes;
    long long count = ((3600LL * hours + 60LL * minutes + seconds) * rate) + frames;
    // Takes out the labels skipped so far. At 30 drop-frame, 01:00:00;00 is label 108000, less 2 *
    // (60 - 6) = 108, so real frame 107892.
    count -= droppedPerMinute(fps, m_Drop) * (totalMinutes - totalMinutes / 10);
    setCount(count);
}

cTimeCode::cTimeCode(long long framesSinceMidnight, eFps fps, bool dropFrame)
    : m_Fps(fps), m_Drop(droppedPerMinute(fps, dropFrame) != 0)
{
    setCount(framesSinceMidnight);
}

// At 30 drop-frame this gives 2592000 - 2592 = 2589408.
int cTimeCode::framesPerDay() const
{
    const long long rate = nominalRate(m_Fps);
    const int dropped = droppedPerMinute(m_Fps, m_Drop);
    // 1440 minutes a day, 144 of them multiples of ten.
    return static_cast<int>(rate * 86400 - dropped * (1440 - 144));
}

void cTimeCode::setCount(long long frames)
{
    const long long day = framesPerDay();
    long long wrapped = frames % day;
    // The remainder keeps the sign of the count, so going one frame back from midnight gives -1,
    // which becomes the day's last frame.
    if (wrapped < 0)
        wrapped += day;
    m_Frames = static_cast<int>(wrapped);
}

cTimeCode::Parts cTimeCode::parts() const
{
    const long long rate = nominalRate(m_Fps);
    long long label = m_Frames;
    const int dropped = droppedPerMinute(m_Fps, m_Drop);
    if (dropped) {
        // Turn the real frame count back into its label count by re-inserting the
        // skipped labels.
        const long long perMinute = rate * 60 - dropped;
        // Of ten minutes only nine skip labels: at 30 that is 18000 - 18 = 17982 frames.
        const long long perTenMinutes = rate * 600 - dropped * 9;
        const long long tens = label / perTenMinutes;
        const long long rest = label % perTenMinutes;
        label += dropped * 9 * tens;
        // The first minute of each ten is longer by the labels it does not skip, hence the
        // subtraction. At 30, frame 1799 adds nothing and stays 00:00:59;29, while frame 1800
        // gives 1798 / 1798 = 1, so label 1802, 00:01:00;02.
        if (rest > dropped)
            label += dropped * ((rest - dropped) / perMinute);
    }
    Parts p;
    p.frames = static_cast<int>(label % rate);
    long long seconds = label / rate;
    p.seconds = static_cast<int>(seconds % 60);
    p.minutes = static_cast<int>((seconds / 60) % 60);
    p.hours = static_cast<int>((seconds / 3600) % 24);
    return p;
}

int cTimeCode::hour() const { return parts().hours; }
int cTimeCode::minute() const { return parts().minutes; }
int cTimeCode::second() const { return parts().seconds; }
int cTimeCode::frame() const { return parts().frames; }

std::wstring cTimeCode::toString() const
{
    const Parts p = parts();
    wchar_t buffer[32];
    // A semicolon before the frames marks a drop-frame label.
    std::swprintf(buffer, 32, L"%02d:%02d:%02d%lc%02d", p.hours, p.minutes, p.seconds, m_Drop ? L';' : L':', p.frames);
    return buffer;
}

// Adds the other's frame count as it stands; its rate is not converted, and this object keeps its
// own rate and drop flag.
cTimeCode& cTimeCode::operator+=(const cTimeCode& other)
{
    setCount(static_cast<long long>(m_Frames) + other.m_Frames);
    return *this;
}

cTimeCode& cTimeCode::operator+=(int frames)
{
    // Widened before adding, so the sum cannot overflow before setCount wraps it.
    setCount(static_cast<long long>(m_Frames) + frames);
    return *this;
}

cTimeCode& cTimeCode::operator-=(int frames)
{
    setCount(static_cast<long long>(m_Frames) - frames);
    return *this;
}

} // namespace torvane
