#include "lxhost/WorkerPool.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "lxhost/HostError.h"

namespace lxhost {

namespace {
thread_local const WorkerPool* tCurrentPool = nullptr;
}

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
        std::unique_lock<std::mutex> lock(m_Mutex);
        if (!m_Stopping && !isWorkerThread()) {
            m_Queue.push_back(std::move(task));
            lock.unlock();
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
    }
    m_Wake.notify_all();
    for (std::thread& t : m_Threads)
        if (t.joinable())
            t.join();
    m_Threads.clear();
}

void WorkerPool::run()
{
    tCurrentPool = this;
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            if (m_Queue.empty())
                return; // stopping and drained
            task = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        task();
    }
}

} // namespace lxhost
