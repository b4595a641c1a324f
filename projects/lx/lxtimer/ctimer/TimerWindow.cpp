/*
 * Reads the timer's visible window from the stored parameters, truncating each float to a whole
 * frame. A hold's length is read only when its switch is on; otherwise it stays 0 and the window
 * is not widened.
 */
#include "TimerWindow.h"

#include "TimerKeys.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

TimerWindow readTimerWindow(tplugin::iParameterSet& parameters, float startFallback, float endFallback)
{
    TimerWindow window;
    window.start = truncToInt(parameters.getFloat(timer::kStartTime, startFallback));
    window.end = truncToInt(parameters.getFloat(timer::kEndTime, endFallback));
    if (parameters.getBool(timer::kHoldStart, false))
        window.holdStart = truncToInt(parameters.getFloat(timer::kHoldStartLength, 0.0f));
    if (parameters.getBool(timer::kHoldEnd, false))
        window.holdEnd = truncToInt(parameters.getFloat(timer::kHoldEndLength, 0.0f));
    return window;
}

} // namespace allplugins
