#pragma once
// The values every plug-in library holds once: its identity, the module text the host
// gave it, its registration handles and its cached host service.
#include <mutex>
#include <string>
#include <vector>

#include "module/LXPluginIdentity.h"
#include "tplugin/iFactory.h"
#include "tplugin/iModuleHost.h"
#include "tplugin/iTplugin.h"

namespace allplugins {
using torvane::cGuid;
using torvane::cPtr;

class LXModule {
public:
    // The module of this library (built on first use, destroyed when it is unloaded).
    static LXModule& instance();

    // Records the effect's identity; called while the library loads.
    void setIdentity(const LXPluginIdentity& identity);
    const LXPluginIdentity* identity() const { return m_HasIdentity ? &m_Identity : nullptr; }

    const std::wstring& developerName() const { return m_DeveloperName; }
    const std::wstring& effectName() const { return m_EffectName; }
    // " //DeveloperName:<...> EffectName:<...>"
    const std::wstring& identityComment() const { return m_IdentityComment; }
    const cGuid& uiClassId() const { return m_UiClassId; }
    const cGuid& renderClassId() const { return m_RenderClassId; }

    std::wstring moduleText() const { return m_ModuleText; }
    void setModuleText(const std::wstring& text) { m_ModuleText = text; }

    void appendRegistration(cPtr<tplugin::cGuard> handle) { m_ModuleList.push_back(std::move(handle)); }
    const std::vector<cPtr<tplugin::cGuard>>& moduleList() const { return m_ModuleList; }

    // Releases the host service and the registrations (first to last), as unloading does.
    void unload();

    cPtr<tplugin::iTplugin> hostService();
    void releaseHostService();

    ~LXModule();

private:
    LXModule() = default;

    bool m_HasIdentity = false;
    LXPluginIdentity m_Identity{};
    std::wstring m_DeveloperName;
    std::wstring m_EffectName;
    std::wstring m_IdentityComment;
    cGuid m_UiClassId;
    cGuid m_RenderClassId;
    std::wstring m_ModuleText;
    std::vector<cPtr<tplugin::cGuard>> m_ModuleList;
    std::mutex m_ServiceMutex;
    cPtr<tplugin::iTplugin> m_Service;
};

// The host's service object of this module, asked of the factory once and then cached;
// null when the host offers none (the next call asks again).
cPtr<tplugin::iTplugin> hostPluginService();
// Drops the cached service (unload, and tests that swap hosts).
void releaseHostPluginService();

// The id of a class from its GUID text and this module's identity comment.
cGuid makeClassId(const char* guidText);

} // namespace allplugins
