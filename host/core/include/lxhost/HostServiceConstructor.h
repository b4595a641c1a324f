#pragma once
// The factory entry through which plug-ins reach the host service: its class info has the
// iTplugin id, and every creation hands out the one service object.
#include "lxhost/KitTypes.h"
#include "lxhost/HostService.h"
#include "tplugin/iInstance.h"

namespace lxhost {

class HostServiceConstructor : public tplugin::iConstructor, public torvane::cRefCount {
public:
    explicit HostServiceConstructor(cPtr<HostService> service);

    cPtr<tplugin::iInstance> create() override;
    cPtr<tplugin::iInstance> createWithParameters(const cPtr<tplugin::iParameters>& parameters) override;
    cPtr<tplugin::iClassInfo> getClassInfo() override;

private:
    cPtr<HostService> m_Service;
};

} // namespace lxhost
