#pragma once
// The texts of the time-code burn-in: the timeline caption in its three forms and the clip-details block.
#include <string>

#include "torvane/cTimeCode.h"

namespace allplugins::timecode {

// "DST. <time code>"; with the frame-number form "Frame Num. <frame, six digits at least>  " (two blanks kept);
// with feet and frames, which wins over the frame number, "feet & frames <feet>+<frames, two digits>" at sixteen
// frames a foot.
std::wstring timelineCaption(const torvane::cTimeCode& destination, bool frameNumbers, bool feetFrames, int frame);
// "SRC. <time code>".
std::wstring sourceCaption(const torvane::cTimeCode& source);

struct ClipDetails {
    std::wstring name;
    int width = 0;
    int height = 0;
    float rate = 0.0f; // as shown: 23.98, 25, ...
    bool progressive = true;
    bool frameNumbers = false; // in, out and duration as frame counts instead of time codes
    int lastFrame = 0;
    torvane::cTimeCode start;
    torvane::cTimeCode length;
};

// The four lines of the block: the quoted name, size, rate and scan, then in and out, then the duration. In frame
// numbers the in point is the start's count plus one and the out point that plus the last frame number (one past
// the clip's last frame, as projects made with the form show it); in time codes the out point is the start plus
// the length less one frame. A name too long for the block's 254 characters is cut so that the rest still shows.
std::wstring clipDetailsText(const ClipDetails& details);

} // namespace allplugins::timecode
