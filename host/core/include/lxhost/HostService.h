#pragma once
// The host's iTplugin service: the three log channels and the worker pool. Plug-ins find
// it in the process's factory by the iTplugin class id (see HostServiceConstructor).
#include "lxhost/KitTypes.h"
#include <functional>
#include <memory>

#include "lxhost/HostLog.h"
#include "lxhost/WorkerPool.h"
#include "tplugin/iTplugin.h"

namespace lxhost {

class HostService : public tplugin::iTplugin, public torvane::cRefCount {
public:
    HostService(std::shared_ptr<HostLog> log, int workers);
    ~HostService() override;

    cPtr<tplugin::iClassInfo> getClassInfo() override;
    void reportError(const std::wstring& line) override;
    void reportWarning(const std::wstring& line) override;
    void reportInfo(const std::wstring& line) override;
    int getWorkerCount() override;
    cPtr<tplugin::iJobHandle> submitJob(tplugin::tJobFunction function, void* argument) override;

    // Runs body(0) .. body(count - 1) on the workers and the calling thread, returning
    // when all have run. The caller takes items itself rather than waiting on queued
    // jobs, so it never waits behind work that is blocked on it.
    void parallelFor(int count, const std::function<void(int)>& body);

    // Ends the worker threads; later jobs run on the submitting thread. A plug-in may keep
    // the service after the host is done with it, so the object stays usable.
    void shutdown();

    HostLog& log() { return *m_Log; }
    long long jobsRun() const noexcept { return m_JobsRun.load(); }

private:
    std::shared_ptr<HostLog> m_Log;
    int m_WorkerCount;
    std::unique_ptr<WorkerPool> m_Pool;
    std::atomic<long long> m_JobsRun{0};
};

} // namespace lxhost
