#include "StrobeTiming.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "StrobeKeys.h"
#include "helpers/NumberConversions.h"
#include "helpers/SCurve.h"

namespace allplugins {

StrobeTiming StrobeTiming::fromParameters(tplugin::iParameterSet& parameters)
{
    const int stored = truncToInt(parameters.getFloat(strobe::kHoldTime, static_cast<float>(kShortestHold)));
    return {.hold = std::max(stored, kShortestHold)};
}

namespace {
// A frame number after `frame`, kept within the clip's last frame (and what an int holds).
int withinClip(std::int64_t frame, int lastFrame)
{
    const std::int64_t last = lastFrame >= 1 ? lastFrame : std::numeric_limits<int>::max();
    return static_cast<int>(std::min(frame, last));
}
} // namespace

int StrobeTiming::heldFrame(int frame, int lastFrame) const
{
    // In 64 bits: the frame after the group's start may lie past what an int holds.
    return withinClip(static_cast<std::int64_t>(frame) - frame % hold + 1, lastFrame);
}

std::vector<int> StrobeTiming::sourceFrames(int frame, int lastFrame, bool withNextFrame) const
{
    const int held = heldFrame(frame, lastFrame);
    if (!withNextFrame)
        return {held};
    return {held, withinClip(static_cast<std::int64_t>(held) + 1, lastFrame)};
}

float StrobeTiming::fadeShare(int frame, bool sCurveFade) const
{
    const float position = static_cast<float>(frame % hold);
    if (sCurveFade)
        return sCurve(position / static_cast<float>(hold - 1), 1.0f);
    return position / static_cast<float>(hold);
}

} // namespace allplugins
