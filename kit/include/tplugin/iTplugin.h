#pragma once
#include <string>

#include "tplugin/iInstance.h"

namespace tplugin {

// Waits for one submitted job.
class TORVANE_API iJobHandle {
public:
    virtual ~iJobHandle();
    virtual void wait() = 0; // returns once the job has run
};

using tJobFunction = void (*)(void* argument);

// The host's service for plug-ins: log channels and the worker pool.
class TORVANE_API iTplugin : public iInstance {
public:
    ~iTplugin() override;
    virtual void reportError(const std::wstring& line) = 0;
    virtual void reportWarning(const std::wstring& line) = 0;
    virtual void reportInfo(const std::wstring& line) = 0;
    virtual int getWorkerCount() = 0; // at least 1
    // Runs function(argument) once on a host worker thread.
    virtual cPtr<iJobHandle> submitJob(tJobFunction function, void* argument) = 0;

    class cClassInfo; // defined in ClassInfos.h
};

} // namespace tplugin
