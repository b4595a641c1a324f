#include "lxhost/HostService.h"

#include <algorithm>

#include "lxhost/HostJobHandle.h"
#include "lxhost/WideText.h"
#include "tplugin/ClassInfos.h"

namespace lxhost {

HostService::HostService(std::shared_ptr<HostLog> log, int workers)
    : m_Log(std::move(log)), m_WorkerCount(std::max(1, workers)), m_Pool(std::make_unique<WorkerPool>(m_WorkerCount))
{
}

HostService::~HostService() { shutdown(); }

cPtr<tplugin::iClassInfo> HostService::getClassInfo()
{
    return cPtr<tplugin::iClassInfo>(new tplugin::iTplugin::cClassInfo());
}

void HostService::reportError(const std::wstring& line) { m_Log->error(toUtf8(line)); }
void HostService::reportWarning(const std::wstring& line) { m_Log->warning(toUtf8(line)); }
void HostService::reportInfo(const std::wstring& line) { m_Log->info(toUtf8(line)); }

int HostService::getWorkerCount() { return m_WorkerCount; }

cPtr<tplugin::iJobHandle> HostService::submitJob(tplugin::tJobFunction function, void* argument)
{
    cPtr<HostJobHandle> handle(new HostJobHandle());
    auto task = [this, function, argument, handle] {
        if (function)
            function(argument);
        m_JobsRun.fetch_add(1);
        handle->markDone();
    };
    m_Pool->submit(std::move(task));
    return cPtr<tplugin::iJobHandle>(handle);
}

void HostService::shutdown() { m_Pool->stop(); }

} // namespace lxhost
