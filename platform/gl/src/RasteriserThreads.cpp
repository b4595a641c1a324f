#include "RasteriserThreads.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "lxos/ThreadRoom.h"

namespace lxgl {

namespace {
// llvmpipe's default: a rasteriser thread for every core (none on a single core), at most
// 16 (later versions allow 32: the larger is assumed, so that a limit that leaves too few
// is never taken for enough), and a compute pool of as many threads beside them. The
// rasteriser's threads come first; a compute thread the system refuses is simply left out.
constexpr long kMostRasteriserThreads = 32;

// Every thread of the driver's allocates, and the C library gives each new allocating
// thread a heap arena of its own: 64 MiB of address space reserved (HEAP_MAX_SIZE on a
// 64-bit system), while arenas are fewer than eight a core. An arena that cannot be had is
// no failure (the thread shares another), but one taken by an earlier thread is address
// space a later thread's stack no longer finds.
constexpr long long kArenaBytes = 64LL << 20;

// Address space the driver needs beside its threads once it is mapped: the thread of its
// shader cache, the memory of a context and a frame's render (about 50 MiB at 1080p with
// the rasteriser on the drawing thread), and the double reservation the C library makes
// for a moment while it aligns a new arena.
constexpr long long kDriverWorkingBytes = 192LL << 20;

long defaultRasteriserThreads()
{
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 1 ? std::min(cores, kMostRasteriserThreads) : 0;
}

// The rasteriser threads the driver is given now: the environment's, else its default.
long rasteriserThreads()
{
    const char* chosen = std::getenv("LP_NUM_THREADS");
    return chosen ? std::max(0L, std::atol(chosen)) : defaultRasteriserThreads();
}

// Whether the count was set by the user before the process began (rather than fitted here).
bool userChoseThreads()
{
    static const bool chosen = std::getenv("LP_NUM_THREADS") != nullptr;
    return chosen;
}
} // namespace

void setRasteriserThreads(long threads) { ::setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1); }

void fitRasteriserToThreadLimit()
{
    if (userChoseThreads())
        return; // the user's choice stands
    const long rasteriser = defaultRasteriserThreads();
    if (rasteriser == 0)
        return;
    if (!lxos::threadLimitMayRefuse(2 * rasteriser))
        return;
    const long startable = lxos::startableThreads(2 * rasteriser);
    if (startable == 2 * rasteriser)
        return;
    // Half for the rasteriser, half for the compute pool: all of them start, and the
    // rasteriser never waits for one that could not.
    setRasteriserThreads(startable / 2);
}

long rasteriserThreadsForAddressSpace()
{
    if (userChoseThreads())
        return -1;
    const long given = rasteriserThreads();
    const long long left = lxos::addressSpaceLeft();
    if (given == 0 || left < 0)
        return -1;
    // The compute pool's threads start after the rasteriser's and take what they find: both
    // are counted, so that the driver's own memory is still there after them.
    const long long eachThread = lxos::threadStackBytes() + kArenaBytes;
    const long fitting = static_cast<long>(std::max(0LL, (left - kDriverWorkingBytes) / (2 * eachThread)));
    return fitting < given ? fitting : -1;
}

} // namespace lxgl
