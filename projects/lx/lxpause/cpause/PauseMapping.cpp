#include "PauseMapping.h"

#include <algorithm>
#include <cstdint>

namespace allplugins {

int PauseMapping::sourceFrame(int frame, int lastFrame) const
{
    // In 64 bits: stored frames may be anything an int holds, and their difference may not.
    std::int64_t source = frame;
    if (frame >= start)
        source = frame <= end ? start : static_cast<std::int64_t>(frame) - (static_cast<std::int64_t>(end) - start);
    source = std::max<std::int64_t>(source, 1);
    if (lastFrame >= 1)
        source = std::min<std::int64_t>(source, lastFrame);
    return static_cast<int>(source);
}

} // namespace allplugins
