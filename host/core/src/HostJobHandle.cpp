#include "lxhost/HostJobHandle.h"

#include "lxhost/SpinWait.h"

namespace lxhost {

void HostJobHandle::wait()
{
    // A plug-in waits for its jobs right after doing its own share of the same work: the
    // last ones usually finish within microseconds, sooner than a sleeper would wake.
    if (spinUntil([this] { return m_Finished.load(std::memory_order_acquire); }))
        return;
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Done.wait(lock, [this] { return m_Finished.load(std::memory_order_relaxed); });
}

void HostJobHandle::markDone()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Finished.store(true, std::memory_order_release);
    }
    m_Done.notify_all();
}

bool HostJobHandle::isDone() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Finished.load(std::memory_order_acquire);
}

} // namespace lxhost
