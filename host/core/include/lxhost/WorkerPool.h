#pragma once
// A fixed set of worker threads taking tasks in submission order.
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

    std::vector<std::thread> m_Threads;
    std::deque<std::function<void()>> m_Queue;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
};

} // namespace lxhost
