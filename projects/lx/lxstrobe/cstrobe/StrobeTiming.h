#pragma once
// The strobe's timing: how many output frames show one source frame (the hold, h), which
// source frames an output frame needs, and how far the second layer has faded in.
//
// Output frame n holds source frame n - (n mod h) + 1: frames come in groups of h that show
// the group's first frame after its start (frames 0 to h - 1 show frame 1). Over a group
// the second layer fades in: p / h with the linear fade, the S-shaped step of p / (h - 1)
// otherwise, where p = n mod h.
#include <vector>

#include "tplugin/iParameterSet.h"

namespace allplugins {

struct StrobeTiming {
    // The shortest hold. A stored hold below 1 would divide by zero in the mapping, and a
    // hold of 1 makes the S-shaped fade 0 / 0; the page offers 2 and more.
    static constexpr int kShortestHold = 2;

    int hold = kShortestHold; // h

    // The hold of the stored "holdTime" (2 when the host holds none): truncated toward zero,
    // saturated, and never below the shortest hold.
    static StrobeTiming fromParameters(tplugin::iParameterSet& parameters);

    // The held source frame of output frame n, never past the clip's last frame (a last
    // frame below 1, a length not known yet, bounds nothing).
    int heldFrame(int frame, int lastFrame) const;
    // The source frames output frame n shows: the held frame and, for inter-frame motion,
    // the frame after it within the clip.
    std::vector<int> sourceFrames(int frame, int lastFrame, bool withNextFrame) const;
    // The opacity of the second layer at output frame n: p / h, or with the S-shaped fade
    // the smooth step of p / (h - 1), which logs its result.
    float fadeShare(int frame, bool sCurveFade) const;
};

} // namespace allplugins
