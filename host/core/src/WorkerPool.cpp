#include "lxhost/WorkerPool.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "lxhost/HostError.h"
#include "lxhost/SpinWait.h"

namespace lxhost {

namespace {
thread_local const WorkerPool* tCurrentPool = nullptr;

// The pool's lock is held for a push or a pop, well under a microsecond, but a thread that
// finds it taken and sleeps on it waits to be woken: the workers answering a burst of tasks
// would queue up on it and start one after another, a wake-up apart. It is polled first, a
// few tens of microseconds at most.
void lockPolling(std::unique_lock<std::mutex>& lock)
{
    if (!spinUntil([&] { return lock.try_lock(); }, std::chrono::microseconds(40)))
        lock.lock();
}
} // namespace

WorkerPool::WorkerPool(int workers)
{
    const int count = std::max(1, workers);
    m_Threads.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        try {
            m_Threads.emplace_back([this] { run(); });
        } catch (const std::system_error& e) {
            // The system refused a thread (a process limit, no memory for its stack). The
            // workers already started wait on this pool's condition variable: they are
            // woken and joined before the pool goes, never left waiting on a destroyed one.
            const int started = size();
            stop();
            throw HostError("could not start " + std::to_string(count - started) + " of " + std::to_string(count) +
                            " worker threads: " + std::strerror(e.code().value()));
        }
    }
}

WorkerPool::~WorkerPool() { stop(); }

bool WorkerPool::isWorkerThread() const { return tCurrentPool == this; }

void WorkerPool::submit(std::function<void()> task)
{
    {
        std::unique_lock<std::mutex> lock(m_Mutex, std::defer_lock);
        lockPolling(lock);
        if (!m_Stopping && !isWorkerThread()) {
            m_Queue.push_back(std::move(task));
            m_Queued.store(static_cast<int>(m_Queue.size()), std::memory_order_release);
            // A worker that is not asleep is running a task or polling: it finds this one
            // without a wake-up. Otherwise one sleeper is woken, and it wakes as many more
            // as tasks are left then (see takeTask): a plug-in hands its jobs over one by
            // one, and a wake-up for each cost the submitting render thread a system call
            // apiece.
            const bool wake = wakeOneLocked();
            lock.unlock();
            if (wake)
                m_Wake.notify_one();
            return;
        }
    }
    task();
}

void WorkerPool::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Stopping && m_Threads.empty())
            return;
        m_Stopping = true;
        m_StopSeen.store(true, std::memory_order_release);
    }
    m_Wake.notify_all();
    for (std::thread& t : m_Threads)
        if (t.joinable())
            t.join();
    m_Threads.clear();
}

bool WorkerPool::takeTask(std::function<void()>& task)
{
    // A burst of tasks comes one at a time, and every polling worker sees the first: those
    // that find it taken poll on for what is left of their time rather than sleep (they
    // slept, and each of the burst's later tasks then waited for a wake-up).
    const auto ready = [this] {
        return m_Queued.load(std::memory_order_acquire) > 0 || m_StopSeen.load(std::memory_order_acquire);
    };
    const auto pollUntil = std::chrono::steady_clock::now() + kSpinBeforeSleeping;
    std::unique_lock<std::mutex> lock(m_Mutex, std::defer_lock);
    for (;;) {
        const auto left = pollUntil - std::chrono::steady_clock::now();
        const bool seen = left > std::chrono::nanoseconds::zero() && spinUntil(ready, left);
        lockPolling(lock);
        if (!seen || m_Stopping || !m_Queue.empty())
            break;
        lock.unlock();
    }
    ++m_Sleeping;
    while (!m_Stopping && m_Queue.empty()) {
        m_Wake.wait(lock);
        if (m_Waking > 0)
            --m_Waking;
    }
    --m_Sleeping;
    if (m_Queue.empty())
        return false; // stopping and drained
    task = std::move(m_Queue.front());
    m_Queue.pop_front();
    m_Queued.store(static_cast<int>(m_Queue.size()), std::memory_order_release);
    const int wake = wakeForQueueLocked();
    lock.unlock();
    for (int i = 0; i < wake; ++i)
        m_Wake.notify_one();
    return true;
}

bool WorkerPool::wakeOneLocked()
{
    // A sleeper already woken and not yet running will take a task and pass the wake-up on.
    if (m_Sleeping == 0 || m_Waking > 0)
        return false;
    ++m_Waking;
    return true;
}

int WorkerPool::wakeForQueueLocked()
{
    // Woken one by one, each sleeper waking the next as it took a task, the last of eight
    // started a wake-up's latency times seven after the first (about 0.1 ms here).
    const int queued = static_cast<int>(m_Queue.size());
    const int wake = std::min(m_Sleeping - m_Waking, queued - m_Waking);
    if (wake <= 0)
        return 0;
    m_Waking += wake;
    return wake;
}

void WorkerPool::run()
{
    tCurrentPool = this;
    std::function<void()> task;
    while (takeTask(task)) {
        task();
        task = nullptr; // what the task holds goes now, not when the next one comes
    }
}

} // namespace lxhost
