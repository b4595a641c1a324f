#pragma once
// The viewfinder's time-of-day clock: where it starts, the rate it counts at, and its text for a frame.
#include <string>

#include "torvane/cTimeCode.h"

namespace allplugins {

// The rate the clock counts at: the host's time-code rate when it is one the time code knows, else the
// plug-in's own frame rate when that is one, else 25. A project saved by another host, or a host that has not
// filled the key yet, can hold 0 or a rate no time code counts at; counting at it would give a clock that
// never moves or runs wild.
torvane::eFps clockRate(float hostRate, int moduleRate);

struct ViewfinderClock {
    torvane::cTimeCode timeCodeStart{}; // the host's start offset
    int hours = 0, minutes = 0, seconds = 0;
    torvane::eFps rate = torvane::kFps25;
    bool dropFrame = false; // of the start only: the running count is always without drop
    bool twelveHour = false;
    bool showSeconds = false;

    // The clock's time at a frame, counted from the start time and the start offset.
    torvane::cTimeCode timeAt(int frame) const;
    // "HH:MM", with ":SS" when asked and " am"/" pm" in the 12-hour form, a leading "0" shown as a space.
    std::wstring textAt(int frame) const;
};

} // namespace allplugins
