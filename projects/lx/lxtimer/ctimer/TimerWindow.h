#pragma once
// The frames in which the timer shows: its counting range, widened by the hold before the start (a negative
// length) and the hold after the end when each is on. Frames are stored as floats and truncated; sums are taken
// in 64 bits, so that no stored value can turn the window over.
#include <cstdint>

#include "tplugin/iParameterSet.h"

namespace allplugins {

struct TimerWindow {
    int start = 0;     // first frame of the count
    int end = 50;      // last frame of the count
    int holdStart = 0; // 0 or less: frames shown before the start (0 when its hold is off)
    int holdEnd = 0;   // frames shown after the end (0 when its hold is off)

    std::int64_t first() const { return std::int64_t(start) + holdStart; }
    std::int64_t last() const { return std::int64_t(end) + holdEnd; }
    bool shows(int frame) const { return first() <= frame && frame <= last(); }
};

// The window from the parameters; the fallbacks are for a start and an end the host holds no value for.
TimerWindow readTimerWindow(tplugin::iParameterSet& parameters, float startFallback, float endFallback);

} // namespace allplugins
