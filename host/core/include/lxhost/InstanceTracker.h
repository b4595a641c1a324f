#pragma once
// Follows the plug-in objects the host created: the factory reports each instance end,
// so the host can tell which of its objects are still alive when it lets a library go.
#include <mutex>
#include <set>

#include "tplugin/iInstance.h"

namespace lxhost {

class InstanceTracker {
public:
    // Installs itself as the kernel factory's instance-end observer.
    InstanceTracker();
    ~InstanceTracker();
    InstanceTracker(const InstanceTracker&) = delete;
    InstanceTracker& operator=(const InstanceTracker&) = delete;

    void created(tplugin::iInstance* instance);
    int alive() const;
    long long ended() const;

private:
    void ended(tplugin::iInstance* instance);

    mutable std::mutex m_Mutex;
    std::set<tplugin::iInstance*> m_Alive;
    long long m_Ended = 0;
};

} // namespace lxhost
