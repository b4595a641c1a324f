#include "ListCommand.h"

#include <cstdio>

#include "lxhost/HostEnvironment.h"
#include "lxhost/HostError.h"
#include "lxhost/PluginCatalog.h"
#include "lxhost/PluginLibrary.h"
#include "lxhost/WideText.h"

namespace lxhost::cli {

int runList(const CommandOptions&)
{
    HostEnvironment environment(1);
    for (const std::string& path : PluginCatalog::fromEnvironment().libraries()) {
        try {
            auto library = PluginLibrary::load(path);
            const PluginIdentity& id = library->identity();
            std::printf("%s\t%s\t%s\t%s\t%s\n", id.deliverable.c_str(), toUtf8(id.effectName).c_str(),
                        toUtf8(id.developerName).c_str(), toUtf8(id.uiClassId.toString()).c_str(),
                        toUtf8(id.renderClassId.toString()).c_str());
            std::fflush(stdout);
        } catch (const HostError& e) {
            // Any library in a plug-in folder is tried; one that is not a plug-in is
            // named and passed over, and the others are still listed.
            environment.log().warning(std::string(e.what()) + " (not listed)");
        }
    }
    return 0;
}

} // namespace lxhost::cli
