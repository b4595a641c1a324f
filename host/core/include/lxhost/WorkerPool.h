#pragma once
// A fixed set of worker threads taking tasks in submission order. A worker that runs out
// of tasks polls for a new one for a few tens of microseconds before it sleeps (see
// SpinWait.h); a task finds a polling worker without a wake-up, and sleeping workers are
// woken one after another, each by the one before.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lxhost {

class WorkerPool {
public:
    // Starts the workers; throws HostError, with every started worker joined, when the
    // system refuses one.
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int size() const noexcept { return static_cast<int>(m_Threads.size()); }

    // Queues the task. A task submitted from one of the pool's own workers, or after
    // stop(), runs at once on the calling thread: a worker that waited for work queued
    // behind itself could wait for ever.
    void submit(std::function<void()> task);

    // Runs what is queued, then ends the threads. Idempotent.
    void stop();

    bool isWorkerThread() const;

private:
    void run();
    // Takes the next task, polling a while before sleeping; none once stopping and drained.
    bool takeTask(std::function<void()>& task);
    // Whether the caller is to wake a sleeping worker (after unlocking); counts it as waking.
    bool wakeOneLocked();
    // How many more sleepers the caller is to wake for the tasks still queued (after
    // unlocking); counts them as waking.
    int wakeForQueueLocked();

    std::vector<std::thread> m_Threads;
    std::deque<std::function<void()>> m_Queue;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
    int m_Waking = 0;                    // sleepers woken that have not run yet, under m_Mutex
    int m_Sleeping = 0;                  // workers blocked on m_Wake, under m_Mutex
    std::atomic<int> m_Queued{0};        // m_Queue's size, read without the lock by polling workers
    std::atomic<bool> m_StopSeen{false}; // m_Stopping, read likewise
};

} // namespace lxhost
