#include "BenchWorkerService.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "module/LXModule.h"
#include "tplugin/ClassInfos.h"
#include "tplugin/cFactory.h"
#include "tplugin/iTplugin.h"

namespace lxbench {

namespace {
using torvane::cPtr;

class PoolJob : public tplugin::iJobHandle, public torvane::cRefCount {
public:
    PoolJob(tplugin::tJobFunction function, void* argument) : m_Function(function), m_Argument(argument) {}
    void run()
    {
        m_Function(m_Argument);
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Done = true;
        m_Finished.notify_all();
    }
    void wait() override
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Finished.wait(lock, [this] { return m_Done; });
    }

private:
    tplugin::tJobFunction m_Function;
    void* m_Argument;
    std::mutex m_Mutex;
    std::condition_variable m_Finished;
    bool m_Done = false;
};

class PoolService : public tplugin::iTplugin, public torvane::cRefCount {
public:
    explicit PoolService(int workers) : m_Workers(workers)
    {
        for (int i = 0; i < workers; ++i)
            m_Threads.emplace_back([this] { work(); });
    }
    ~PoolService() override { stop(); }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        for (auto& t : m_Threads)
            if (t.joinable())
                t.join();
    }

    cPtr<tplugin::iClassInfo> getClassInfo() override
    {
        return cPtr<tplugin::iClassInfo>(new tplugin::iTplugin::cClassInfo());
    }
    void reportError(const std::wstring&) override {}
    void reportWarning(const std::wstring&) override {}
    void reportInfo(const std::wstring&) override {}
    int getWorkerCount() override { return m_Workers; }
    cPtr<tplugin::iJobHandle> submitJob(tplugin::tJobFunction function, void* argument) override
    {
        cPtr<PoolJob> job(new PoolJob(function, argument));
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Queue.push_back(job);
        }
        m_Wake.notify_one();
        return job;
    }

private:
    void work()
    {
        for (;;) {
            cPtr<PoolJob> job;
            {
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
                if (m_Queue.empty())
                    return;
                job = m_Queue.front();
                m_Queue.pop_front();
            }
            job->run();
        }
    }

    int m_Workers;
    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<cPtr<PoolJob>> m_Queue;
    bool m_Stopping = false;
};

class ServiceConstructor : public tplugin::iConstructor, public torvane::cRefCount {
public:
    explicit ServiceConstructor(cPtr<PoolService> service) : m_Service(std::move(service)) {}
    cPtr<tplugin::iInstance> create() override { return m_Service; }
    cPtr<tplugin::iInstance> createWithParameters(const cPtr<tplugin::iParameters>&) override { return m_Service; }
    cPtr<tplugin::iClassInfo> getClassInfo() override
    {
        return cPtr<tplugin::iClassInfo>(new tplugin::iTplugin::cClassInfo());
    }

private:
    cPtr<PoolService> m_Service;
};

} // namespace

struct ScopedWorkerService::Impl {
    cPtr<PoolService> service;
    cPtr<tplugin::cGuard> registration;
};

ScopedWorkerService::ScopedWorkerService(int workers) : m_Impl(new Impl)
{
    allplugins::releaseHostPluginService();
    m_Impl->service = cPtr<PoolService>(new PoolService(workers));
    m_Impl->registration = tplugin::kernelFactory().registerConstructor(
        cPtr<tplugin::iConstructor>(new ServiceConstructor(m_Impl->service)));
}

ScopedWorkerService::~ScopedWorkerService()
{
    m_Impl->registration.reset();
    allplugins::releaseHostPluginService();
    m_Impl->service->stop();
}

} // namespace lxbench
