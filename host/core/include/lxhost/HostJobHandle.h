#pragma once
// The handle of one job submitted to the host service: wait() returns once it has run.
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "tplugin/iTplugin.h"

namespace lxhost {

class HostJobHandle : public tplugin::iJobHandle, public torvane::cRefCount {
public:
    void wait() override;
    void markDone();
    bool isDone() const;

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Done;
    std::atomic<bool> m_Finished{false}; // set under m_Mutex, polled without it by wait()
};

} // namespace lxhost
