/*
 * Reads CLOCK_MONOTONIC as nanoseconds, so the count and the fixed frequency must change together.
 */
#include "lxos/Clock.h"

#include <time.h>

namespace lxos {

int64_t performanceCounter()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

int64_t performanceFrequency() { return 1000000000LL; }

} // namespace lxos
