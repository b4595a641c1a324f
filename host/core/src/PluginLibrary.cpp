/*
 * Loads one plug-in library and works out which of its registered classes is the user interface
 * and which the renderer. The order in load matters: the file is checked, opened, and its
 * moduleInit run, after which the new entries in the shared kernel factory are taken as this
 * library's own. Their class infos supply the ids and names for the identity. The object owns the
 * dlopen handle, so the library stays mapped until the destructor has run its clean-up entry point
 * and closed it.
 */
#include "lxhost/PluginLibrary.h"

#include <dlfcn.h>

#include <exception>

#include "lxhost/HostError.h"
#include "lxhost/KitTypes.h"
#include "lxhost/LibraryFileCheck.h"
#include "lxhost/ModuleHost.h"
#include "lxhost/WideText.h"
#include "torvane/Exceptions.h"
#include "tplugin/ClassInfos.h"
#include "tplugin/ModuleEntry.h"
#include "tplugin/cFactory.h"

namespace lxhost {

namespace {
// Highest serial in the factory so far, or 0 when nothing is registered.
long long newestSerial()
{
    long long serial = 0;
    for (const auto& r : tplugin::kernelFactory().registrations())
        serial = std::max(serial, r.serial);
    return serial;
}

// Keeps the trailing slash: "/opt/fx/a.so" gives "/opt/fx/", and a bare "a.so" gives "./".
std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// Which of the two plug-in interfaces a registered class implements, from the names of
// its class info's bases.
enum class ClassRole { Unknown, UserInterface, Render };
// Looks at the listed bases in order and stops at the first that carries either interface's name.
// Null infos and null bases are tolerated, giving Unknown or being skipped.
ClassRole roleOf(const cPtr<tplugin::iClassInfo>& info)
{
    if (!info)
        return ClassRole::Unknown;
    const std::wstring uiName = cPtr<tplugin::iClassInfo>(new tplugin::iTpluginUI::cClassInfo())->getName();
    const std::wstring renderName = cPtr<tplugin::iClassInfo>(new tplugin::iTpluginRender::cClassInfo())->getName();
    for (const auto& base : info->getBaseClasses()) {
        if (!base)
            continue;
        const std::wstring name = base->getName();
        if (name == uiName)
            return ClassRole::UserInterface;
        if (name == renderName)
            return ClassRole::Render;
    }
    return ClassRole::Unknown;
}

// The library's own line on what it does, copied while the library is loaded; empty when
// it exports none (libraries built before the description existed load as before).
std::string descriptionOf(void* handle)
{
    using Description = const char* (*)();
    auto describe = reinterpret_cast<Description>(::dlsym(handle, PluginLibrary::kDescriptionSymbol));
    const char* text = describe ? describe() : nullptr;
    return text ? std::string(text) : std::string();
}
} // namespace

std::unique_ptr<PluginLibrary> PluginLibrary::load(const std::string& path)
{
    // A truncated or foreign library would crash the dynamic loader rather than fail in it.
    checkLibraryFile(path);

    // Held by unique_ptr from the start, so a throw further down still runs the destructor and
    // closes the handle. The class-info pointers are declared later and are therefore released
    // first, while the library is still mapped.
    std::unique_ptr<PluginLibrary> library(new PluginLibrary());
    library->m_Identity.path = path;
    library->m_Identity.deliverable = PluginIdentity::deliverableOf(path);

    // dlopen treats a name without "/" as a search; the host means this very file.
    const std::string openPath = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL keeps
    // this library's symbols from resolving those of libraries loaded after it.
    library->m_Handle = ::dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library->m_Handle) {
        const char* why = ::dlerror();
        throw HostError("cannot load plug-in '" + path + "': " + (why ? why : "unknown reason"));
    }
    auto init = reinterpret_cast<tplugin::tModuleInit>(::dlsym(library->m_Handle, tplugin::kModuleInitSymbol));
    if (!init)
        throw HostError("plug-in '" + path + "' has no moduleInit entry point");

    // Must be taken right before init: if the newest serial is 7 and init registers 8 and 9, just
    // those two count as this plug-in's.
    const long long before = newestSerial();
    try {
        init(cPtr<tplugin::iModuleHost>(new ModuleHost(fromUtf8(folderOf(path)))));
    } catch (const std::exception& e) {
        throw HostError("moduleInit of plug-in '" + path + "' failed: " + e.what());
    } catch (...) {
        throw HostError("moduleInit of plug-in '" + path + "' failed with an unknown exception");
    }

    std::vector<tplugin::cFactory::Registration> mine;
    for (auto& r : tplugin::kernelFactory().registrations())
        if (r.serial > before)
            mine.push_back(r);
    if (mine.empty())
        throw HostError("plug-in '" + path + "' registers no classes in its moduleInit");

    cPtr<tplugin::iClassInfo> uiInfo;
    cPtr<tplugin::iClassInfo> renderInfo;
    for (auto& r : mine) {
        library->m_Registered.push_back(r.classId);
        cPtr<tplugin::iClassInfo> info = r.constructor ? r.constructor->getClassInfo() : cPtr<tplugin::iClassInfo>();
        switch (roleOf(info)) {
        case ClassRole::UserInterface:
            // The first class of each role wins; later ones are ignored here.
            if (!uiInfo)
                uiInfo = info;
            break;
        case ClassRole::Render:
            if (!renderInfo)
                renderInfo = info;
            break;
        case ClassRole::Unknown: break;
        }
    }
    if (!uiInfo)
        throw HostError("plug-in '" + path + "' registers no user-interface class");
    if (!renderInfo)
        throw HostError("plug-in '" + path + "' registers no render class");

    PluginIdentity& id = library->m_Identity;
    id.uiClassId = uiInfo->getGuid();
    id.renderClassId = renderInfo->getGuid();
    // The render class's comment is consulted only if the interface's has neither label. One label
    // is enough to stop there, leaving the other name empty.
    if (!PluginIdentity::parseComment(uiInfo->getName(), id.developerName, id.effectName))
        PluginIdentity::parseComment(renderInfo->getName(), id.developerName, id.effectName);
    id.description = descriptionOf(library->m_Handle);
    return library;
}

PluginLibrary::~PluginLibrary()
{
    if (m_Handle) {
        // Clean-up is optional, and has to come before dlclose because its code lives in the
        // library. It also runs when load fails after opening the file.
        if (auto cleanUp = reinterpret_cast<tplugin::tModuleCleanUp>(::dlsym(m_Handle, tplugin::kModuleCleanUpSymbol)))
            cleanUp();
        ::dlclose(m_Handle);
    }
}

} // namespace lxhost
