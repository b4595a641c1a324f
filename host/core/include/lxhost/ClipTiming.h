#pragma once
// Rate and start time of a clip. A 1000/1001 rate carries its nominal rate (29.97 is 30)
// and a flag; at 29.97 and 59.94 time codes count drop-frame.
#include <optional>
#include <string>

#include "torvane/cTimeCode.h"

namespace lxhost {

struct ClipTiming {
    torvane::eFps fps = torvane::kFps25;
    bool flag1001 = false;
    // Where the clip starts on its own time code, and where it sits on the timeline:
    // both at this label, 10:00:00:00 (the usual programme start) unless set.
    int start[4] = {10, 0, 0, 0}; // hours, minutes, seconds, frames

    // Sets the start from "HH:MM:SS:FF", or "HH:MM:SS;FF" at a drop-frame rate, read at
    // this timing's rate; throws HostError saying what is wrong (a field out of range, a
    // drop-frame label that is skipped, ";" at a rate that does not drop).
    void setStart(const std::string& text);

    bool dropFrame() const { return flag1001 && (fps == torvane::kFps30 || fps == torvane::kFps60); }
    torvane::cTimeCode sourceStart() const;
    torvane::cTimeCode destinationStart() const;
    // Time code of frame n (1 is the start).
    torvane::cTimeCode sourceTimeCodeOf(int frame) const;
    torvane::cTimeCode destinationTimeCodeOf(int frame) const;
    double framesPerSecond() const;

    // "25", "29.97", "30000/1001", ...; nothing for a rate the host does not know.
    static std::optional<ClipTiming> parseRate(const std::string& text);
    static std::string knownRates();
};

} // namespace lxhost
