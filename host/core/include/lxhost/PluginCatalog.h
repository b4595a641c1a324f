#pragma once
// Where plug-ins are found: the plug-in folder of the build or installation lxhost belongs
// to, then the folders of LX_PLUGIN_PATH (separated by ":"). A plug-in is named on the command line by its
// deliverable name (with or without the suite's "Lumivex_"), its effect name, or a path.
#include <functional>
#include <string>
#include <vector>

namespace lxhost {

class HostLog;

class PluginCatalog {
public:
    // pluginPath is the LX_PLUGIN_PATH value (may be empty).
    PluginCatalog(std::string buildPluginFolder, const std::string& pluginPath);
    // The folder beside the executable and those of the environment.
    static PluginCatalog fromEnvironment();

    const std::vector<std::string>& folders() const { return m_Folders; }

    // Every plug-in library file of the folders, one per deliverable name (the first
    // folder that holds a name wins), sorted by deliverable name.
    std::vector<std::string> libraries() const;

    // The library file that a command-line name stands for. An effect name is looked up
    // by loading the candidates quietly (log silenced); an unknown name, or an effect name
    // that several plug-ins share, throws HostError.
    std::string resolve(const std::string& name, HostLog& log) const;

private:
    std::vector<std::string> m_Folders;
};

} // namespace lxhost
