#include "lxos/ThreadRoom.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace lxos {

namespace {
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

// The process's mapped address space in bytes (what the address-space limit counts), or -1.
long long mappedBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            return std::atoll(line.c_str() + 7) * 1024; // in kB
    return -1;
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
    // Room was reserved before: a thread that allocated here would be given a heap arena of
    // its own, address space the process keeps after the thread has ended.
    gate->threadIds.push_back(static_cast<pid_t>(::syscall(SYS_gettid)));
    gate->opened.wait(lock, [gate] { return gate->open; });
    return nullptr;
}

// A joined thread still counts against the user's limit for a moment after the join
// returns, until the kernel has released it; its entry in /proc/self/task goes then. A
// library starting its threads in that moment would find the slots still taken.
void waitUntilReleased(const std::vector<pid_t>& threadIds)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    for (pid_t id : threadIds) {
        const std::string entry = "/proc/self/task/" + std::to_string(id);
        while (::access(entry.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

std::mutex& roomMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

long long addressSpaceLeft()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    const long long mapped = mappedBytes();
    const long long most = static_cast<long long>(limit.rlim_cur);
    return mapped < 0 ? most : std::max(0LL, most - mapped);
}

long long threadStackBytes()
{
    pthread_attr_t defaults;
    size_t stack = 8 << 20, guard = 4096;
    if (::pthread_getattr_default_np(&defaults) == 0) {
        ::pthread_attr_getstacksize(&defaults, &stack);
        ::pthread_attr_getguardsize(&defaults, &guard);
        ::pthread_attr_destroy(&defaults);
    }
    return static_cast<long long>(stack + guard);
}

bool threadLimitMayRefuse(long wanted)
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
    const long long addressSpace = addressSpaceLeft();
    if (addressSpace >= 0 && addressSpace < wanted * threadStackBytes())
        return true;
    return groupMayRefuse(wanted);
}

long startableThreads(long wanted, int* refusal)
{
    Gate gate;
    gate.threadIds.reserve(static_cast<size_t>(std::max(wanted, 0L)));
    std::vector<pthread_t> started;
    started.reserve(static_cast<size_t>(std::max(wanted, 0L)));
    for (long i = 0; i < wanted; ++i) {
        pthread_t thread{};
        const int error = ::pthread_create(&thread, nullptr, &waitAtGate, &gate);
        if (error != 0) {
            if (refusal)
                *refusal = error;
            break;
        }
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

ThreadRoom::ThreadRoom(long wanted)
{
    if (!threadLimitMayRefuse(wanted))
        return;
    m_Lock = std::unique_lock<std::mutex>(roomMutex());
    // Threads the library started a moment ago (for the call before) may still be ending:
    // a refusal is taken as final only when it lasts.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (;;) {
        m_Refusal = 0;
        if (startableThreads(wanted, &m_Refusal) == wanted) {
            m_Refusal = 0;
            return;
        }
        if (m_Refusal == 0)
            m_Refusal = EAGAIN;
        if (std::chrono::steady_clock::now() >= giveUp)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace lxos
