#pragma once
// The frame being rendered (or shown), shared by the format infos of one session so that
// their per-frame time codes follow the render.
#include <atomic>

namespace lxhost {

struct RenderClock {
    std::atomic<int> frame{1};
};

} // namespace lxhost
