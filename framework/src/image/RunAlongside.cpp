#include "image/RunAlongside.h"

#include "module/LXModule.h"

namespace allplugins {

namespace {
void runAside(void* argument) { (*static_cast<const std::function<void()>*>(argument))(); }
} // namespace

void runAlongside(const std::function<void()>& aside, const std::function<void()>& here)
{
    cPtr<tplugin::iTplugin> service = hostPluginService();
    cPtr<tplugin::iJobHandle> handle;
    if (service && service->getWorkerCount() > 1)
        handle = service->submitJob(&runAside, const_cast<std::function<void()>*>(&aside));
    if (!handle)
        aside();
    try {
        here();
    } catch (...) {
        // The job works on the caller's objects, and its code lives in this plug-in.
        if (handle)
            handle->wait();
        throw;
    }
    if (handle)
        handle->wait();
}

} // namespace allplugins
