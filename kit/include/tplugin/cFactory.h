#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "tplugin/iFactory.h"

namespace tplugin {

// The kernel's factory: a registry of constructors by class id. The host registers
// its own services here too (the iTplugin service is created by class id like any
// other class) and may watch registrations withdrawn and instance ends.
class TORVANE_API cFactory : public iFactory {
public:
    cFactory();
    ~cFactory() override;

    cPtr<cGuard> registerConstructor(cPtr<iConstructor> constructor) override;
    // The most recent registration of the id creates the instance; none gives null.
    cPtr<iInstance> createInstance(const cGuid& classId) override;
    void instanceDestroyed(iInstance* instance) override;

    struct Registration {
        long long serial;
        cGuid classId;
        cPtr<iConstructor> constructor;
    };
    // The registrations in force, oldest first.
    std::vector<Registration> registrations() const;
    long long instanceEndCount() const noexcept { return m_InstanceEnds.load(); }

    // Observers for the host and tests; called outside the factory's lock.
    void setInstanceEndObserver(std::function<void(iInstance*)> observer);
    void setWithdrawObserver(std::function<void(const cGuid&)> observer);

private:
    void withdraw(long long serial);

    mutable std::mutex m_Mutex;
    std::vector<Registration> m_Registrations;
    long long m_NextSerial = 1;
    std::atomic<long long> m_InstanceEnds{0};
    std::function<void(iInstance*)> m_InstanceEndObserver;
    std::function<void(const cGuid&)> m_WithdrawObserver;
};

// The factory object behind gFactory and cKernel::m_Factory.
TORVANE_API cFactory& kernelFactory();

} // namespace tplugin
