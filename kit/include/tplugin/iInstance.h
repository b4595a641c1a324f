#pragma once
#include <vector>

#include "torvane/Export.h"
#include "torvane/cGuid.h"
#include "torvane/cPtr.h"

namespace tplugin {
using torvane::cGuid;
using torvane::cPtr;

class iClassInfo;

// Every object the host creates through the factory. Its destructor, the last step of
// destroying such an object, reports the end to the process's factory.
class TORVANE_API iInstance {
public:
    virtual ~iInstance();
    virtual cPtr<iClassInfo> getClassInfo() = 0;

    class cClassInfo; // defined in ClassInfos.h
};

// Describes a class: its id, its name (the id's comment) and its direct base.
class TORVANE_API iClassInfo {
public:
    virtual ~iClassInfo();
    virtual cGuid getGuid() = 0;
    virtual std::wstring getName() = 0;
    virtual std::vector<cPtr<iClassInfo>> getBaseClasses() = 0;
    virtual cPtr<iClassInfo> clone() = 0;
};

class iParameters; // what the host would hand a parameterised constructor (never read)

// Makes instances of one class for the factory.
class TORVANE_API iConstructor {
public:
    virtual ~iConstructor();
    virtual cPtr<iInstance> create() = 0;
    virtual cPtr<iInstance> createWithParameters(const cPtr<iParameters>& parameters) = 0;
    virtual cPtr<iClassInfo> getClassInfo() = 0;
};

} // namespace tplugin
