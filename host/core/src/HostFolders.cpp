/*
 * Finds the plug-in folder and the font configuration from the place of the running executable, so
 * the current directory does not matter. Both lookups try relative paths through
 * firstBesideExecutable and give an empty string when nothing suitable exists.
 */
#include "lxhost/HostFolders.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>

// Paths relative to the executable's folder, set by the build.
#ifndef LXHOST_BUILD_PLUGIN_DIR
#define LXHOST_BUILD_PLUGIN_DIR "../plugins"
#endif
#ifndef LXHOST_INSTALLED_PLUGIN_DIR
#define LXHOST_INSTALLED_PLUGIN_DIR "../lib/lumivex/plugins"
#endif
#ifndef LXHOST_FONT_CONFIG
#define LXHOST_FONT_CONFIG "../share/lumivex/fonts.conf"
#endif

namespace lxhost {

namespace {
// stat follows symbolic links, so a link to a folder counts as a folder. A failed call counts as
// absent.
bool exists(const std::string& path, bool folder)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode));
}

std::string firstBesideExecutable(std::initializer_list<const char*> relatives, bool folder)
{
    const std::string base = executableFolder();
    if (base.empty())
        return std::string();
    // The order is the priority: the first path that exists wins. From /opt/x/bin, "../plugins"
    // becomes /opt/x/plugins.
    for (const char* relative : relatives) {
        const std::string path = (std::filesystem::path(base) / relative).lexically_normal().string();
        if (exists(path, folder))
            return path;
    }
    return std::string();
}
} // namespace

std::string executableFolder()
{
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return std::string();
    const std::string executable(path, static_cast<size_t>(length));
    const size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

std::string pluginFolderBesideExecutable()
{
    return firstBesideExecutable({LXHOST_BUILD_PLUGIN_DIR, LXHOST_INSTALLED_PLUGIN_DIR}, true);
}

std::string fontConfigBesideExecutable() { return firstBesideExecutable({LXHOST_FONT_CONFIG}, false); }

} // namespace lxhost
