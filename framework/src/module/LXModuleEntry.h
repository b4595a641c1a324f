#pragma once
// moduleInit and moduleCleanUp of a plug-in library, made from its two classes and
// its identity:
//
//   LX_PLUGIN_MODULE(cScanlinesUI, cScanlinesRender, kScanlinesIdentity)
//
// in exactly one source file of the plug-in. Only these functions leave the library: the
// two entry points, and moduleDescription, the identity's description for a host that
// lists the plug-ins (it needs no moduleInit first).
#include <utility>

#include "module/LXClassRegistration.h"
#include "module/LXModule.h"
#include "tplugin/ModuleEntry.h"

namespace allplugins {

// Writes the module's start lines in the identity's form.
void writeModuleInfoLines(LXInfoForm form);

template <class UI, class Render>
void moduleInitFor(cPtr<tplugin::iModuleHost> host)
{
    LXModule& module = LXModule::instance();
    module.setModuleText(host ? host->getModuleText() : std::wstring());
    writeModuleInfoLines(module.identity() ? module.identity()->infoForm : LXInfoForm::BuildDate);
    module.appendRegistration(
        tplugin::gFactory.registerConstructor(cPtr<tplugin::iConstructor>(new LXClassCtor<UI>())));
    module.appendRegistration(
        tplugin::gFactory.registerConstructor(cPtr<tplugin::iConstructor>(new LXClassCtor<Render>())));
    host.reset();
}

// The host is done with the library. One that has drawn with the 2-D layer stays mapped after
// it is closed (the layer's per-thread state holds it), so its statics outlive the unload:
// the host service kept from this load is let go, and the next load asks the factory for the
// host of that time. Kept, it was a host already gone, whose stopped pool runs every job on
// the submitting thread and reports that host's worker count.
inline void moduleCleanUpFor() { releaseHostPluginService(); }

} // namespace allplugins

#define LX_PLUGIN_MODULE(UIClass, RenderClass, identityValue)                                                          \
    namespace {                                                                                                        \
    const bool lxIdentityRecorded = (::allplugins::LXModule::instance().setIdentity(identityValue), true);             \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) void moduleInit(::torvane::cPtr<::tplugin::iModuleHost> host)    \
    {                                                                                                                  \
        (void)lxIdentityRecorded;                                                                                      \
        ::allplugins::moduleInitFor<UIClass, RenderClass>(std::move(host));                                            \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) void moduleCleanUp() { ::allplugins::moduleCleanUpFor(); }       \
    extern "C" __attribute__((visibility("default"))) const char* moduleDescription()                                  \
    {                                                                                                                  \
        return (identityValue).description;                                                                            \
    }
