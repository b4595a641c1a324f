#pragma once
// What a small test plug-in written straight on the kit needs: a class info and a
// constructor for each of its classes, and a moduleInit that registers them.
#include <vector>

#include "tplugin/tplugin.h"

namespace lxtestplugin {
using torvane::cPtr;

// T provides: static const char* guidText(); using Interface = iTpluginUI or iTpluginRender.
template <class T>
class ClassInfo final : public tplugin::iClassInfo, public torvane::cRefCount {
public:
    torvane::cGuid getGuid() override { return torvane::cGuid(T::guidText()); }
    std::wstring getName() override { return getGuid().getComment(); }
    std::vector<cPtr<tplugin::iClassInfo>> getBaseClasses() override
    {
        return {cPtr<tplugin::iClassInfo>(new typename T::Interface::cClassInfo())};
    }
    cPtr<tplugin::iClassInfo> clone() override { return cPtr<tplugin::iClassInfo>(new ClassInfo<T>()); }
};

template <class T>
class Constructor final : public tplugin::iConstructor, public torvane::cRefCount {
public:
    cPtr<tplugin::iInstance> create() override { return cPtr<tplugin::iInstance>(new T()); }
    cPtr<tplugin::iInstance> createWithParameters(const cPtr<tplugin::iParameters>&) override
    {
        throw torvane::cNotSupported(__FILE__, __LINE__, "No parameterised ctor");
    }
    cPtr<tplugin::iClassInfo> getClassInfo() override { return cPtr<tplugin::iClassInfo>(new ClassInfo<T>()); }
};

// Registration handles, released when the library unloads.
inline std::vector<cPtr<tplugin::cGuard>>& registrations()
{
    static std::vector<cPtr<tplugin::cGuard>> handles;
    return handles;
}

template <class T>
void registerClass()
{
    registrations().push_back(tplugin::gFactory.registerConstructor(cPtr<tplugin::iConstructor>(new Constructor<T>())));
}

// The host service, asked of the factory each time (tests swap hosts).
inline cPtr<tplugin::iTplugin> hostService()
{
    cPtr<tplugin::iClassInfo> info(new tplugin::iTplugin::cClassInfo());
    return torvane::ptrCast<tplugin::iTplugin>(tplugin::gFactory.createInstance(info->getGuid()));
}

inline void logInfo(const std::wstring& line)
{
    if (auto service = hostService())
        service->reportInfo(line);
}

} // namespace lxtestplugin

#define LXTEST_EXPORT extern "C" __attribute__((visibility("default")))
