/*
 * Keeps the library's single module object, which turns the effect's identity into two class ids
 * and caches the host's service. The service is fetched on demand under a mutex, and unload, which
 * the destructor also runs, drops it before the registration handles.
 */
#include "module/LXModule.h"

#include <mutex>

#include "tplugin/ClassInfos.h"

namespace allplugins {

LXModule& LXModule::instance()
{
    static LXModule module;
    return module;
}

void LXModule::setIdentity(const LXPluginIdentity& identity)
{
    m_Identity = identity;
    m_HasIdentity = true;
    m_DeveloperName = identity.developerName ? identity.developerName : L"";
    m_EffectName = identity.effectName ? identity.effectName : L"";
    // Has to be built before the two ids below, because makeClassId reads it back through
    // instance(). LX_GPU and Scanlines give " //DeveloperName:<LX_GPU> EffectName:<Scanlines>".
    m_IdentityComment = L" //DeveloperName:<" + m_DeveloperName + L"> EffectName:<" + m_EffectName + L">";
    m_UiClassId = makeClassId(identity.uiGuid);
    m_RenderClassId = makeClassId(identity.renderGuid);
}

cGuid makeClassId(const char* guidText)
{
    std::wstring text;
    // A null guidText counts as empty text, and the unsigned char step keeps bytes above 127 from
    // being sign-extended.
    for (const char* p = guidText; p && *p; ++p)
        text += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return cGuid(text + LXModule::instance().identityComment());
}

void LXModule::unload()
{
    releaseHostService();
    // Handles go first to last: the user-interface registration is withdrawn first.
    for (auto& handle : m_ModuleList)
        handle.reset();
    m_ModuleList.clear();
}

LXModule::~LXModule() { unload(); }

cPtr<tplugin::iTplugin> LXModule::hostService()
{
    std::lock_guard<std::mutex> lock(m_ServiceMutex);
    if (m_Service)
        return m_Service;
    // Concurrent first callers wait here; one of them asks the factory.
    cPtr<tplugin::iClassInfo> info(new tplugin::iTplugin::cClassInfo());
    cPtr<tplugin::iInstance> created = tplugin::gFactory.createInstance(info->getGuid());
    m_Service = torvane::ptrCast<tplugin::iTplugin>(created);
    return m_Service;
}

void LXModule::releaseHostService()
{
    // Declared ahead of the lock, so it is destroyed after it: the reference is dropped with the
    // mutex already free.
    cPtr<tplugin::iTplugin> released;
    std::lock_guard<std::mutex> lock(m_ServiceMutex);
    released.swap(m_Service);
}

cPtr<tplugin::iTplugin> hostPluginService() { return LXModule::instance().hostService(); }

void releaseHostPluginService() { LXModule::instance().releaseHostService(); }

} // namespace allplugins
