#include "lxhost/HostEnvironment.h"

#include <algorithm>
#include <thread>

#include "lxhost/HostServiceConstructor.h"

namespace lxhost {

HostEnvironment::HostEnvironment(int workers, std::shared_ptr<HostLog> log)
    : m_Log(std::move(log)), m_Service(new HostService(m_Log, workers))
{
    m_Registration = tplugin::gFactory.registerConstructor(
        cPtr<tplugin::iConstructor>(new HostServiceConstructor(m_Service)));
}

HostEnvironment::~HostEnvironment()
{
    m_Registration = nullptr;
    // A plug-in library may still hold the service; it stays usable, running jobs inline.
    m_Service->shutdown();
}

int HostEnvironment::defaultWorkerCount()
{
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxWorkers);
}

} // namespace lxhost
