/*
 * Counts live and ended instances by keeping a set of the pointers reported as created, from which
 * the kernel factory's end observer removes them; one mutex guards the set and the count.
 */
#include "lxhost/InstanceTracker.h"

#include "tplugin/cFactory.h"

namespace lxhost {

InstanceTracker::InstanceTracker()
{
    tplugin::kernelFactory().setInstanceEndObserver([this](tplugin::iInstance* instance) { ended(instance); });
}

// The observer captured this, so it is removed before the members are destroyed.
InstanceTracker::~InstanceTracker() { tplugin::kernelFactory().setInstanceEndObserver(nullptr); }

void InstanceTracker::created(tplugin::iInstance* instance)
{
    if (!instance)
        return;
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Alive.insert(instance);
}

void InstanceTracker::ended(tplugin::iInstance* instance)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // A pointer that was not registered erases nothing and is not counted.
    if (m_Alive.erase(instance))
        ++m_Ended;
}

int InstanceTracker::alive() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return static_cast<int>(m_Alive.size());
}

long long InstanceTracker::ended() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Ended;
}

} // namespace lxhost
