/*
 * Hands out a new token for each startup and keeps the live ones in one process-wide set, with a
 * mutex held around every access.
 */
#include <lx2d/Startup.h>

#include <mutex>
#include <set>

namespace lx2d {

namespace {

struct StartupRegistry {
    std::mutex mutex;
    std::set<std::uintptr_t> live;
    std::uintptr_t next = 1;
};

StartupRegistry& registry()
{
    static StartupRegistry r;
    return r;
}

} // namespace

Status startup(std::uintptr_t* token)
{
    if (!token)
        return InvalidParameter;
    StartupRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    *token = r.next++;
    r.live.insert(*token);
    return Ok;
}

void shutdown(std::uintptr_t token)
{
    StartupRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Erasing a token that is not in the set does nothing, so a repeated shutdown leaves the count
    // right.
    r.live.erase(token);
}

int startupCount()
{
    StartupRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return int(r.live.size());
}

} // namespace lx2d
