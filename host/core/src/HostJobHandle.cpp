#include "lxhost/HostJobHandle.h"

namespace lxhost {

void HostJobHandle::wait()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Done.wait(lock, [this] { return m_Finished; });
}

void HostJobHandle::markDone()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Finished = true;
    }
    m_Done.notify_all();
}

bool HostJobHandle::isDone() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Finished;
}

} // namespace lxhost
