/*
 * Turns the host's format information into frame rates and time codes. The three time-code
 * functions differ only in the getter they hand to timeCodeOf, which builds the result from the
 * parts, the drop flag and the caller's rate.
 */
#include "BurnInTimes.h"

#include "helpers/FrameRate.h"
#include "shared/LXSharedData.h"

namespace allplugins {

namespace {
using PartsGetter = void (tplugin::iFormatInfo::*)(int&, int&, int&, int&, bool&);

torvane::cTimeCode timeCodeOf(tplugin::iFormatInfo& info, PartsGetter getter, torvane::eFps fps)
{
    // Starting from zero gives 00:00:00:00 without drop if the getter writes nothing.
    int hours = 0, minutes = 0, seconds = 0, frames = 0;
    bool drop = false;
    (info.*getter)(hours, minutes, seconds, frames, drop);
    return torvane::cTimeCode(hours, minutes, seconds, frames, fps, drop);
}
} // namespace

torvane::eFps usableRate(int reported, int moduleRate)
{
    return static_cast<torvane::eFps>(usableFrameRate(reported, moduleRate));
}

torvane::eFps burnInRate(tplugin::iFormatInfo& info, LXSharedData* sharedData)
{
    // Without shared data the module rate counts as 0, which leaves the clip's own rate or 25.
    return usableRate(static_cast<int>(info.getFps()), sharedData ? sharedData->getFps() : 0);
}

float shownRate(torvane::eFps fps, bool flag1001)
{
    // The flag matters only at 24 and 30; a rate of 25 with the flag stays 25.
    if (flag1001 && fps == torvane::kFps24)
        return 23.98f;
    if (flag1001 && fps == torvane::kFps30)
        return 29.97f;
    return static_cast<float>(fps);
}

torvane::cTimeCode clipStartTimeCode(tplugin::iFormatInfo& info, torvane::eFps fps)
{
    return timeCodeOf(info, &tplugin::iFormatInfo::getSourceTimeCode, fps);
}

torvane::cTimeCode frameSourceTimeCode(tplugin::iFormatInfo& info, torvane::eFps fps)
{
    return timeCodeOf(info, &tplugin::iFormatInfo::getFrameSourceTimeCode, fps);
}

torvane::cTimeCode frameDestTimeCode(tplugin::iFormatInfo& info, torvane::eFps fps)
{
    return timeCodeOf(info, &tplugin::iFormatInfo::getFrameDestTimeCode, fps);
}

} // namespace allplugins
