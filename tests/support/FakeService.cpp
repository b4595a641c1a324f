#include "FakeService.h"

#include <thread>

#include "module/LXModule.h"
#include "tplugin/ClassInfos.h"

namespace lxtest {

namespace {
// The handle owns the job's thread, which starts in the constructor.
class ThreadJob : public tplugin::iJobHandle, public torvane::cRefCount {
public:
    ThreadJob(tplugin::tJobFunction function, void* argument) : m_Thread(function, argument) {}
    ~ThreadJob() override
    {
        // Destroying a joinable std::thread ends the process, so dropping the last handle waits
        // for the job instead. After wait() the thread is no longer joinable and this does
        // nothing.
        if (m_Thread.joinable())
            m_Thread.join();
    }
    void wait() override
    {
        if (m_Thread.joinable())
            m_Thread.join();
    }

private:
    std::thread m_Thread;
};

// Both create calls return the same service and ignore parameters, so lines logged by the code
// under test show up in the test's own object.
class ServiceConstructor : public tplugin::iConstructor, public torvane::cRefCount {
public:
    explicit ServiceConstructor(cPtr<FakeService> service) : m_Service(std::move(service)) {}
    cPtr<tplugin::iInstance> create() override { return m_Service; }
    cPtr<tplugin::iInstance> createWithParameters(const cPtr<tplugin::iParameters>&) override { return m_Service; }
    cPtr<tplugin::iClassInfo> getClassInfo() override
    {
        return cPtr<tplugin::iClassInfo>(new tplugin::iTplugin::cClassInfo());
    }

private:
    cPtr<FakeService> m_Service;
};
} // namespace

cPtr<tplugin::iClassInfo> FakeService::getClassInfo()
{
    return cPtr<tplugin::iClassInfo>(new tplugin::iTplugin::cClassInfo());
}

void FakeService::reportError(const std::wstring& line)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Errors.push_back(line);
}
void FakeService::reportWarning(const std::wstring& line)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Warnings.push_back(line);
}
void FakeService::reportInfo(const std::wstring& line)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Info.push_back(line);
}

cPtr<tplugin::iJobHandle> FakeService::submitJob(tplugin::tJobFunction function, void* argument)
{
    {
        // The lock covers the count alone. The job is counted before its thread starts, so a job
        // that asks for the count finds itself included.
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Jobs;
    }
    return cPtr<tplugin::iJobHandle>(new ThreadJob(function, argument));
}

std::vector<std::wstring> FakeService::info() const
{
    // The copy is made under the lock, so the caller can walk it while jobs go on reporting.
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Info;
}
std::vector<std::wstring> FakeService::warnings() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Warnings;
}
std::vector<std::wstring> FakeService::errors() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Errors;
}
int FakeService::jobsSubmitted() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Jobs;
}
void FakeService::clear()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Info.clear();
    m_Warnings.clear();
    m_Errors.clear();
    m_Jobs = 0;
}

ScopedFakeService::ScopedFakeService(int workers) : m_Service(new FakeService(workers))
{
    // A service cached earlier has to go before the new constructor is registered, or the
    // framework would go on using it.
    allplugins::releaseHostPluginService();
    m_Registration = tplugin::kernelFactory().registerConstructor(
        cPtr<tplugin::iConstructor>(new ServiceConstructor(m_Service)));
}

ScopedFakeService::~ScopedFakeService()
{
    // The registration ends first, so that a lookup after the cache is dropped cannot reach this
    // service again.
    m_Registration.reset();
    allplugins::releaseHostPluginService();
}

} // namespace lxtest
