/*
 * Computes a smooth step and logs each result: a = 1, b = 4 gives 0.15625.
 */
#include "helpers/SCurve.h"

#include "logging/LXLog.h"

namespace allplugins {

float sCurve(float a, float b)
{
    const float t = a / b;
    const float result = t * t * (3.0f - 2.0f * t);
    logInfo(L"sCurve result %f", static_cast<double>(result));
    return result;
}

} // namespace allplugins
