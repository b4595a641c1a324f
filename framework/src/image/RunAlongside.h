#pragma once
// Two pieces of work that share nothing, at once: one as a job on a host worker, the other
// on the calling thread.
#include <functional>

namespace allplugins {

// Runs `aside` on one of the host's workers while the calling thread runs `here`, and
// returns when both have run. With one worker, or a host without a worker service, or a job
// the host refuses, `aside` runs first on the calling thread. `aside` may not throw; if
// `here` throws, `aside` is still waited for before the exception leaves.
void runAlongside(const std::function<void()>& aside, const std::function<void()>& here);

} // namespace allplugins
