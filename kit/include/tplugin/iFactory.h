#pragma once
#include <functional>

#include "torvane/Export.h"
#include "torvane/cRefCount.h"
#include "tplugin/iInstance.h"

namespace tplugin {

// Registration handle: when its last reference goes, the registration it stands for
// is withdrawn from the factory that made it.
class TORVANE_API cGuard : public torvane::cRefCount {
public:
    explicit cGuard(std::function<void()> withdraw);
    ~cGuard() override;
    cGuard(const cGuard&) = delete;
    cGuard& operator=(const cGuard&) = delete;

private:
    std::function<void()> m_Withdraw;
};

// The process's class factory: constructors registered by class id, instances created
// by class id, instance ends reported.
class TORVANE_API iFactory {
public:
    virtual ~iFactory();
    virtual cPtr<cGuard> registerConstructor(cPtr<iConstructor> constructor) = 0;
    virtual cPtr<iInstance> createInstance(const cGuid& classId) = 0;
    virtual void instanceDestroyed(iInstance* instance) = 0;
};

// The one factory of the process, held by the shared kernel library.
TORVANE_API extern iFactory& gFactory;

class TORVANE_API cKernel {
public:
    static iFactory* m_Factory; // the same object as gFactory
};

} // namespace tplugin
