#include "RasteriserThreads.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lxgl {

namespace {
// llvmpipe's default: a rasteriser thread for every core (none on a single core), at most
// 16 (later versions allow 32: the larger is assumed, so that a limit that leaves too few
// is never taken for enough), and a compute pool of as many threads beside them. The
// rasteriser's threads come first; a compute thread the system refuses is simply left out.
constexpr long kMostRasteriserThreads = 32;

long defaultRasteriserThreads()
{
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 1 ? std::min(cores, kMostRasteriserThreads) : 0;
}

// The first number in a file of the kernel's, or -1 when it holds none ("max", missing).
long numberIn(const std::string& path)
{
    std::ifstream file(path);
    long value = -1;
    if (!(file >> value))
        return -1;
    return value;
}

// Threads on the whole system, every user's: the count after the slash in /proc/loadavg.
long systemThreads()
{
    std::ifstream file("/proc/loadavg");
    std::string load1, load5, load15, runningOfAll;
    if (!(file >> load1 >> load5 >> load15 >> runningOfAll))
        return -1;
    const size_t slash = runningOfAll.find('/');
    return slash == std::string::npos ? -1 : std::atol(runningOfAll.c_str() + slash + 1);
}

// Whether the process's control groups (the pids controller, in either hierarchy) may have
// fewer than `wanted` threads left, at this group or any above it.
bool groupMayRefuse(long wanted)
{
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        // "ID:CONTROLLERS:PATH"; the unified hierarchy has no controllers listed.
        const size_t first = line.find(':');
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        std::vector<std::string> roots;
        if (controllers.empty())
            roots = {"/sys/fs/cgroup", "/sys/fs/cgroup/unified"};
        else if (("," + controllers + ",").find(",pids,") != std::string::npos)
            roots = {"/sys/fs/cgroup/" + controllers};
        else
            continue;
        for (std::string path = line.substr(second + 1);;) {
            for (const std::string& root : roots) {
                const std::string group = root + (path == "/" ? "" : path);
                const long most = numberIn(group + "/pids.max");
                if (most >= 0 && most - std::max(0L, numberIn(group + "/pids.current")) < wanted)
                    return true;
            }
            const size_t parent = path.find_last_of('/');
            if (path.empty() || path == "/" || parent == std::string::npos)
                break;
            path.resize(parent);
        }
    }
    return false;
}

// Whether some limit may refuse `wanted` more threads, judged from upper bounds of what is
// left that cost a few file reads; starting the threads is the exact answer, but it costs
// every render process milliseconds on a busy machine, where threads are slow to be
// scheduled to end.
bool limitMayRefuse(long wanted)
{
    const long threads = systemThreads();
    if (threads < 0)
        return true;
    // The process limit counts the real user's threads, which are among the system's;
    // root is not held to it.
    rlimit userLimit{};
    if (::getuid() != 0 && ::getrlimit(RLIMIT_NPROC, &userLimit) == 0 && userLimit.rlim_cur != RLIM_INFINITY &&
        static_cast<long>(userLimit.rlim_cur) - threads < wanted)
        return true;
    const long systemMost = numberIn("/proc/sys/kernel/threads-max");
    if (systemMost >= 0 && systemMost - threads < wanted)
        return true;
    return groupMayRefuse(wanted);
}

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::vector<pid_t> threadIds; // of the threads that got as far as the gate
};

void* waitAtGate(void* raw)
{
    auto* gate = static_cast<Gate*>(raw);
    std::unique_lock<std::mutex> lock(gate->mutex);
    gate->threadIds.push_back(static_cast<pid_t>(::syscall(SYS_gettid)));
    gate->opened.wait(lock, [gate] { return gate->open; });
    return nullptr;
}

// A joined thread still counts against the user's limit for a moment after the join
// returns, until the kernel has released it; its entry in /proc/self/task goes then. A
// driver starting its threads in that moment would find the slots still taken.
void waitUntilReleased(const std::vector<pid_t>& threadIds)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    for (pid_t id : threadIds) {
        const std::string entry = "/proc/self/task/" + std::to_string(id);
        while (::access(entry.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

// How many of `wanted` threads the process can have running at once besides those it has,
// found by starting them (with default attributes, as the driver starts its own) and
// letting them end. This answers for every limit at once: the user's process limit (which
// counts the user's threads in every process), a control group's, the system's, memory
// for the stacks.
long startableThreads(long wanted)
{
    Gate gate;
    std::vector<pthread_t> started;
    started.reserve(static_cast<size_t>(wanted));
    for (long i = 0; i < wanted; ++i) {
        pthread_t thread{};
        if (::pthread_create(&thread, nullptr, &waitAtGate, &gate) != 0)
            break;
        started.push_back(thread);
    }
    {
        std::lock_guard<std::mutex> lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
    for (pthread_t thread : started)
        ::pthread_join(thread, nullptr);
    waitUntilReleased(gate.threadIds);
    return static_cast<long>(started.size());
}
} // namespace

void fitRasteriserToThreadLimit()
{
    if (std::getenv("LP_NUM_THREADS"))
        return; // the user's choice stands
    const long rasteriser = defaultRasteriserThreads();
    if (rasteriser == 0)
        return;
    if (!limitMayRefuse(2 * rasteriser))
        return;
    const long startable = startableThreads(2 * rasteriser);
    if (startable == 2 * rasteriser)
        return;
    // Half for the rasteriser, half for the compute pool: all of them start, and the
    // rasteriser never waits for one that could not.
    ::setenv("LP_NUM_THREADS", std::to_string(startable / 2).c_str(), 0);
}

} // namespace lxgl
