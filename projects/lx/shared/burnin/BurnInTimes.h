#pragma once
// The time codes a burn-in shows, built from the host's format information at one rate (never 0: see
// helpers/FrameRate.h).
#include "torvane/cTimeCode.h"
#include "tplugin/iFormatInfo.h"

namespace allplugins {

class LXSharedData;

// usableFrameRate as a time-code rate: the reported rate when it is above 0, else the module rate, else 25.
torvane::eFps usableRate(int reported, int moduleRate);
// The clip's rate (iFormatInfo::getFps) made usable with the module rate of the shared data (none: 25).
torvane::eFps burnInRate(tplugin::iFormatInfo& info, LXSharedData* sharedData);

// The rate as a viewer reads it: 24 and 30 with the 1000/1001 flag are 23.98 and 29.97, every other rate itself.
float shownRate(torvane::eFps fps, bool flag1001);

// Time codes at the given rate, from the parts and drop flag the host reports: the clip's start, and the source
// and destination (timeline) time codes of the frame being rendered.
torvane::cTimeCode clipStartTimeCode(tplugin::iFormatInfo& info, torvane::eFps fps);
torvane::cTimeCode frameSourceTimeCode(tplugin::iFormatInfo& info, torvane::eFps fps);
torvane::cTimeCode frameDestTimeCode(tplugin::iFormatInfo& info, torvane::eFps fps);

} // namespace allplugins
