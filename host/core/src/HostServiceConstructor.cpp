/*
 * Answers each request for an instance with the one HostService it was given, so those who ask
 * share its log and workers. Creation with parameters is refused with an exception.
 */
#include "lxhost/HostServiceConstructor.h"

#include "torvane/Exceptions.h"
#include "tplugin/ClassInfos.h"

namespace lxhost {

HostServiceConstructor::HostServiceConstructor(cPtr<HostService> service) : m_Service(std::move(service)) {}

cPtr<tplugin::iInstance> HostServiceConstructor::create() { return cPtr<tplugin::iInstance>(m_Service); }

cPtr<tplugin::iInstance> HostServiceConstructor::createWithParameters(const cPtr<tplugin::iParameters>&)
{
    throw torvane::cNotSupported(__FILE__, __LINE__, "No parameterised \"HostService\" ctor");
}

cPtr<tplugin::iClassInfo> HostServiceConstructor::getClassInfo()
{
    return cPtr<tplugin::iClassInfo>(new tplugin::iTplugin::cClassInfo());
}

} // namespace lxhost
