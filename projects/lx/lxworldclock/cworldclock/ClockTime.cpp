#include "ClockTime.h"

#include <cmath>

namespace allplugins::worldclock {

ClockTime clockTimeAtFrame(std::int64_t frame, int fps, int startHours, int startMinutes, int startSeconds, bool sweep)
{
    const float rate = static_cast<float>(fps > 0 ? fps : 25);
    // Single precision for the divisions by the rate, double for those by 60, truncation toward zero and
    // remainders with the dividend's sign, as the clock has always counted. The products are 64-bit, so frames
    // past 2,147,484 (where frame x 1000 leaves 32 bits) keep counting.
    const std::int64_t elapsed = frame - 1;
    const std::int64_t totalSeconds = startSeconds + static_cast<std::int64_t>(std::trunc(elapsed / rate));
    const auto totalMinutes = static_cast<std::int64_t>(std::trunc(totalSeconds / 60.0 + startMinutes));
    ClockTime time;
    time.hour = static_cast<std::int64_t>(std::trunc(totalMinutes / 60.0 + startHours)) % 12;
    time.minute = totalMinutes % 60;
    time.second = totalSeconds % 60;
    if (sweep)
        time.millisecond = static_cast<std::int64_t>(std::trunc(static_cast<float>(elapsed * 1000) / rate)) % 1000;
    return time;
}

} // namespace allplugins::worldclock
