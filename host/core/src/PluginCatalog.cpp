/*
 * Finds plug-in libraries in an ordered list of folders and turns what a user typed into one
 * library path. The constructor fixes the folder order, libraries scans those folders afresh on
 * each call, and resolve matches the name against the result. Matching goes from cheap to costly:
 * a path is taken as given, then file names are compared, and only then is each candidate loaded
 * to ask for its effect name. A name that matches nothing, or several effects, ends in a
 * HostError.
 */
#include "lxhost/PluginCatalog.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "lxhost/HostError.h"
#include "lxhost/HostFolders.h"
#include "lxhost/HostLog.h"
#include "lxhost/LibraryFileCheck.h"
#include "lxhost/NearestNames.h"
#include "lxhost/PluginLibrary.h"
#include "lxhost/WideText.h"

namespace lxhost {

namespace {
// What every deliverable name of the suite starts with.
const std::string kDeliverablePrefix = "Lumivex_";

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Libraries whose effect name is the one wanted. Each is asked by loading it, without
// letting its start-up lines through (the chosen one is loaded again, and speaks then).
// One that does not load cannot be the one meant: it is named in a warning and passed over.
// Every effect name met is added to effectNames, for the suggestions when none matches.
std::vector<std::string> withEffectName(const std::vector<std::string>& candidates, const std::wstring& wanted,
                                        HostLog& log, std::vector<std::string>& effectNames)
{
    // Lifts the suppression on scope exit, even when an exception other than HostError leaves the
    // loop.
    struct Quiet {
        HostLog& log;
        explicit Quiet(HostLog& l) : log(l) { log.setSuppressed(true); }
        ~Quiet() { log.setSuppressed(false); }
    };

    std::vector<std::string> matches;
    std::vector<std::string> passedOver;
    {
        Quiet quiet(log);
        for (const std::string& path : candidates) {
            try {
                // The handle goes out of scope at the end of each pass, so candidates are loaded
                // and unloaded one at a time.
                auto library = PluginLibrary::load(path);
                effectNames.push_back(toUtf8(library->identity().effectName));
                if (library->identity().effectName == wanted)
                    matches.push_back(path);
            } catch (const HostError& e) {
                // Kept until the quiet scope has closed, because a warning logged now would fall
                // under the suppression.
                passedOver.emplace_back(e.what());
            }
        }
    }
    for (const std::string& why : passedOver)
        log.warning(why + " (passed over)");
    return matches;
}

std::string joinFolders(const std::vector<std::string>& folders)
{
    std::string out;
    for (const auto& f : folders)
        out += (out.empty() ? "" : ", ") + f;
    return out.empty() ? "(no plug-in folder)" : out;
}
} // namespace

// The build folder goes first and the colon-separated ones follow in order; that order decides
// which of two equally named libraries is found. Empty pieces and repeats are dropped, so "a::b:a"
// gives a, b.
PluginCatalog::PluginCatalog(std::string buildPluginFolder, const std::string& pluginPath)
{
    if (!buildPluginFolder.empty())
        m_Folders.push_back(std::move(buildPluginFolder));
    size_t start = 0;
    while (start <= pluginPath.size()) {
        size_t end = pluginPath.find(':', start);
        if (end == std::string::npos)
            end = pluginPath.size();
        std::string folder = pluginPath.substr(start, end - start);
        if (!folder.empty() && std::find(m_Folders.begin(), m_Folders.end(), folder) == m_Folders.end())
            m_Folders.push_back(folder);
        // On the last piece end equals the size, so start passes it and the loop ends; an empty
        // path runs once and adds nothing.
        start = end + 1;
    }
}

PluginCatalog PluginCatalog::fromEnvironment()
{
    const char* path = std::getenv("LX_PLUGIN_PATH");
    // An unset variable counts as an empty path, which leaves just the folder beside the
    // executable.
    return PluginCatalog(pluginFolderBesideExecutable(), path ? path : "");
}

std::vector<std::string> PluginCatalog::libraries() const
{
    // Keyed by file name without ".so". Since emplace leaves an existing entry alone, the earliest
    // folder wins a duplicate name, and the result comes out ordered by name, not by folder.
    std::map<std::string, std::string> byName;
    for (const std::string& folder : m_Folders) {
        DIR* dir = ::opendir(folder.c_str());
        // A folder that cannot be opened is skipped silently, so a stale path entry does not hide
        // the other folders.
        if (!dir)
            continue;
        std::vector<std::string> names;
        while (dirent* entry = ::readdir(dir))
            names.emplace_back(entry->d_name);
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            if (!endsWith(name, ".so"))
                continue;
            const std::string path = folder + (endsWith(folder, "/") ? "" : "/") + name;
            if (isRegularFile(path))
                byName.emplace(name.substr(0, name.size() - 3), path);
        }
    }
    std::vector<std::string> out;
    for (auto& [name, path] : byName)
        out.push_back(path);
    return out;
}

std::string PluginCatalog::resolve(const std::string& name, HostLog& log) const
{
    if (name.empty())
        throw HostError("the plug-in name is empty: give a deliverable name, an effect name or a path "
                        "(lxhost list shows the plug-ins)");
    // A slash or a ".so" ending marks a path, which bypasses the catalog's folders;
    // checkLibraryFile runs before it is returned unchanged.
    if (name.find('/') != std::string::npos || endsWith(name, ".so")) {
        checkLibraryFile(name);
        return name;
    }

    // A deliverable by its whole name, or without the suite's prefix as the README's
    // table writes it (LXSharpen for Lumivex_LXSharpen); either before an effect name.
    const std::vector<std::string> candidates = libraries();
    // The spelling is the outer loop, so an exact file name in any folder beats a match that needs
    // the prefix added.
    for (const std::string& deliverable : {name, kDeliverablePrefix + name})
        for (const std::string& path : candidates)
            if (PluginIdentity::deliverableOf(path) == deliverable)
                return path;

    // Collects the spellings offered as suggestions, with and without the prefix; withEffectName
    // appends the effect names it meets.
    std::vector<std::string> names;
    for (const std::string& path : candidates) {
        const std::string deliverable = PluginIdentity::deliverableOf(path);
        names.push_back(deliverable);
        if (deliverable.rfind(kDeliverablePrefix, 0) == 0)
            names.push_back(deliverable.substr(kDeliverablePrefix.size()));
    }
    const std::vector<std::string> matches = withEffectName(candidates, fromUtf8(name), log, names);
    if (matches.empty())
        throw HostError("unknown plug-in '" + name + "'" + didYouMean(name, names) +
                        ": no deliverable or effect of that name in " + joinFolders(m_Folders) +
                        "; lxhost list shows the plug-ins");
    // Two libraries may report the same effect name; picking one would depend on scan order, so
    // the user is asked for the deliverable, which is unique in this list.
    if (matches.size() > 1) {
        std::string list;
        for (const auto& m : matches)
            list += (list.empty() ? "" : " and ") + PluginIdentity::deliverableOf(m);
        throw HostError("effect name '" + name + "' is shared by " + list + ": name the deliverable");
    }
    return matches.front();
}

} // namespace lxhost
