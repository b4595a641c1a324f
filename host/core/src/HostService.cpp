/*
 * Offers plug-ins the log and a pool of worker threads. submitJob queues one function and returns
 * a handle to wait on, while parallelFor shares a range of indices between the pool and the
 * calling thread and returns once all are done. The destructor calls shutdown again after any
 * earlier call, so stopping the pool twice must work.
 */
#include "lxhost/HostService.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "lxhost/HostJobHandle.h"
#include "lxhost/SpinWait.h"
#include "lxhost/WideText.h"
#include "tplugin/ClassInfos.h"

namespace lxhost {

HostService::HostService(std::shared_ptr<HostLog> log, int workers)
    : m_Log(std::move(log)), m_WorkerCount(std::max(1, workers)), m_Pool(std::make_unique<WorkerPool>(m_WorkerCount))
{}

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
    // The task holds its own reference to the handle, so the caller may drop the returned one
    // before the job ends.
    auto task = [this, function, argument, handle] {
        if (function)
            function(argument);
        // Counted before markDone, so whoever has waited for the job finds it in the count.
        m_JobsRun.fetch_add(1);
        handle->markDone();
    };
    m_Pool->submit(std::move(task));
    return cPtr<tplugin::iJobHandle>(handle);
}

void HostService::parallelFor(int count, const std::function<void(int)>& body)
{
    if (count <= 0)
        return;
    struct Shared {
        std::atomic<int> next{0};
        std::atomic<int> done{0};
        int count = 0;
        const std::function<void(int)>* body = nullptr;
        std::mutex mutex;
        std::condition_variable finished;
    };
    // Shared ownership is needed because a helper may start after this call has returned. It then
    // draws an index past the end and never touches body, which is gone by that time.
    auto shared = std::make_shared<Shared>();
    shared->count = count;
    shared->body = &body;
    auto work = [](Shared& s) {
        for (int i = s.next.fetch_add(1); i < s.count; i = s.next.fetch_add(1)) {
            (*s.body)(i);
            if (s.done.fetch_add(1) + 1 == s.count) {
                // Without the lock, this signal could fall between the waiter's check and its
                // sleep, and be lost.
                std::lock_guard<std::mutex> lock(s.mutex);
                s.finished.notify_all();
            }
        }
    };
    // The calling thread counts as one worker: 3 items with 8 workers need 2 helpers, and a single
    // worker needs none. As the caller takes indices too, the loop finishes even when the pool is
    // busy.
    const int helpers = std::min(count, m_WorkerCount) - 1;
    for (int i = 0; i < helpers; ++i)
        m_Pool->submit([shared, work] { work(*shared); });
    work(*shared);
    if (spinUntil([&] { return shared->done.load() == count; }))
        return;
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->finished.wait(lock, [&] { return shared->done.load() == count; });
}

void HostService::shutdown() { m_Pool->stop(); }

} // namespace lxhost
