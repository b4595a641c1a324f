#pragma once
// One plug-in library, loaded privately (RTLD_LOCAL) and started through its moduleInit.
// Its registrations with the process's factory tell which classes it brought; unloading
// it (the destructor) runs its static destructors, which withdraw them.
#include <memory>
#include <string>
#include <vector>

#include "lxhost/PluginIdentity.h"
#include "torvane/cGuid.h"

namespace lxhost {

class PluginLibrary {
public:
    static constexpr const char* kDescriptionSymbol = "moduleDescription";

    // Loads and starts the library. A missing file, a library that does not load, one
    // without moduleInit, a moduleInit that throws, and one that registers no classes
    // (or not both a user-interface and a render class) throw HostError naming the file.
    // A library may also export kDescriptionSymbol, `const char* moduleDescription()`,
    // answering one line for an editor (UTF-8) on what the effect does; it is optional.
    static std::unique_ptr<PluginLibrary> load(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    const PluginIdentity& identity() const { return m_Identity; }
    // Every class id the library registered in its moduleInit, in order.
    const std::vector<torvane::cGuid>& registeredClasses() const { return m_Registered; }

private:
    PluginLibrary() = default;

    void* m_Handle = nullptr;
    PluginIdentity m_Identity;
    std::vector<torvane::cGuid> m_Registered;
};

} // namespace lxhost
