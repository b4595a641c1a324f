#pragma once
// A host service for tests: keeps every log line and runs jobs on threads of its own.
#include <mutex>
#include <string>
#include <vector>

#include "tplugin/cFactory.h"
#include "tplugin/iTplugin.h"

namespace lxtest {
using torvane::cPtr;

class FakeService : public tplugin::iTplugin, public torvane::cRefCount {
public:
    explicit FakeService(int workers = 4) : m_Workers(workers) {}

    cPtr<tplugin::iClassInfo> getClassInfo() override;
    void reportError(const std::wstring& line) override;
    void reportWarning(const std::wstring& line) override;
    void reportInfo(const std::wstring& line) override;
    int getWorkerCount() override { return m_Workers; }
    cPtr<tplugin::iJobHandle> submitJob(tplugin::tJobFunction function, void* argument) override;

    void setWorkerCount(int workers) { m_Workers = workers; }
    std::vector<std::wstring> info() const;
    std::vector<std::wstring> warnings() const;
    std::vector<std::wstring> errors() const;
    int jobsSubmitted() const;
    void clear();

private:
    mutable std::mutex m_Mutex;
    int m_Workers;
    int m_Jobs = 0;
    std::vector<std::wstring> m_Info, m_Warnings, m_Errors;
};

// Registers a FakeService with the process's factory for the scope's lifetime and drops
// the framework's cached service on entry and exit, so each test sees its own.
class ScopedFakeService {
public:
    explicit ScopedFakeService(int workers = 4);
    ~ScopedFakeService();
    FakeService& operator*() { return *m_Service; }
    FakeService* operator->() { return m_Service.get(); }
    cPtr<FakeService> get() { return m_Service; }

private:
    cPtr<FakeService> m_Service;
    cPtr<tplugin::cGuard> m_Registration;
};

} // namespace lxtest
