#pragma once
// The time the world clock shows on a frame: the start time set on the page, advanced by the frame number at the
// frame rate. Frame 1 shows the start time itself.
#include <cstdint>

namespace allplugins::worldclock {

struct ClockTime {
    std::int64_t hour = 0; // 0 to 11
    std::int64_t minute = 0;
    std::int64_t second = 0;
    std::int64_t millisecond = 0; // 0 unless the second hand sweeps; negative before frame 1
};

// Start hours, minutes and seconds are whole numbers (the page's sliders truncated). A rate of 0 or less counts
// as 25, so that no frame divides by it.
ClockTime clockTimeAtFrame(std::int64_t frame, int fps, int startHours, int startMinutes, int startSeconds, bool sweep);

} // namespace allplugins::worldclock
