/*
 * Keeps a list of constructors and creates instances from it by class identity. Registering files
 * an entry under a fresh serial and returns a guard, whose destruction withdraws exactly that
 * entry. One mutex protects the list, the serial counter and both observers. Constructors and
 * observers are called only after it is released, so they may call back into the factory.
 */
#include "tplugin/cFactory.h"

#include <algorithm>
#include <utility>

#include "tplugin/ClassInfos.h"

namespace tplugin {

cGuard::cGuard(std::function<void()> withdraw) : m_Withdraw(std::move(withdraw)) {}

cGuard::~cGuard()
{
    if (m_Withdraw)
        m_Withdraw();
}

iFactory::~iFactory() = default;

cFactory::cFactory() = default;
cFactory::~cFactory() = default;

cPtr<cGuard> cFactory::registerConstructor(cPtr<iConstructor> constructor)
{
    if (!constructor)
        return cPtr<cGuard>();
    cGuid classId;
    // Asked before the lock is taken, since this runs the constructor's own code. Without class
    // information the entry is filed under a default-constructed identity.
    if (cPtr<iClassInfo> info = constructor->getClassInfo())
        classId = info->getGuid();

    long long serial;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The serial, not the class identity, names the entry, so the same class can be registered
        // several times and each guard removes its own entry.
        serial = m_NextSerial++;
        m_Registrations.push_back(Registration{serial, classId, constructor});
    }
    // The guard holds a plain pointer to this factory, so the factory must outlive every guard it
    // hands out.
    return cPtr<cGuard>(new cGuard([this, serial] { withdraw(serial); }));
}

void cFactory::withdraw(long long serial)
{
    cPtr<iConstructor> released; // let go outside the lock
    cGuid classId;
    std::function<void(const cGuid&)> observer;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = std::find_if(m_Registrations.begin(), m_Registrations.end(),
                               [serial](const Registration& r) { return r.serial == serial; });
        // An unknown serial ends here without notifying the observer.
        if (it == m_Registrations.end())
            return;
        released = it->constructor;
        classId = it->classId;
        m_Registrations.erase(it);
        observer = m_WithdrawObserver;
    }
    if (observer)
        observer(classId);
}

cPtr<iInstance> cFactory::createInstance(const cGuid& classId)
{
    cPtr<iConstructor> constructor;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Searched from the newest entry back: if serials 3 and 7 share a class, 7 serves it until
        // withdrawn, then 3 does again.
        for (auto it = m_Registrations.rbegin(); it != m_Registrations.rend(); ++it) {
            if (it->classId == classId) {
                constructor = it->constructor;
                break;
            }
        }
    }
    return constructor ? constructor->create() : cPtr<iInstance>();
}

// Called from the base destructor of the instance, when its derived parts are already gone: an
// observer can use the pointer as an identity, not to call the instance.
void cFactory::instanceDestroyed(iInstance* instance)
{
    m_InstanceEnds.fetch_add(1);
    std::function<void(iInstance*)> observer;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The observer is copied under the lock, so replacing it meanwhile is harmless to this
        // call, though the old one may still run once afterwards.
        observer = m_InstanceEndObserver;
    }
    if (observer)
        observer(instance);
}

std::vector<cFactory::Registration> cFactory::registrations() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Registrations;
}

void cFactory::setInstanceEndObserver(std::function<void(iInstance*)> observer)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_InstanceEndObserver = std::move(observer);
}

void cFactory::setWithdrawObserver(std::function<void(const cGuid&)> observer)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_WithdrawObserver = std::move(observer);
}

cFactory& kernelFactory()
{
    // Never destroyed: modules withdraw their registrations while the process unloads
    // them, possibly after static destruction has begun.
    static cFactory* factory = new cFactory();
    return *factory;
}

iFactory& gFactory = kernelFactory();
iFactory* cKernel::m_Factory = &kernelFactory();

} // namespace tplugin
