/*
 * usableFrameRate(0, 30) gives 30 and (-1, 0) gives 25, so the result is always above 0.
 */
#include "helpers/FrameRate.h"

namespace allplugins {

namespace {
constexpr int kLastResortRate = 25;
} // namespace

int usableFrameRate(int reported, int moduleRate)
{
    if (reported > 0)
        return reported;
    if (moduleRate > 0)
        return moduleRate;
    return kLastResortRate;
}

} // namespace allplugins
