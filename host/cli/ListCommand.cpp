/*
 * Loads each library the catalogue names and prints its identity, either as a tab-separated row or
 * as an object in one JSON array. Rows go out as the libraries load, while JSON objects are
 * collected and written after the loop. A library that raises HostError costs only a warning, and
 * the result is 0 even when none could be listed.
 */
#include "ListCommand.h"

#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "lxhost/HostEnvironment.h"
#include "lxhost/HostError.h"
#include "lxhost/PluginCatalog.h"
#include "lxhost/PluginLibrary.h"
#include "lxhost/WideText.h"

namespace lxhost::cli {

namespace {
// One column of a tab-separated row: a tab or line end inside a text would split it.
std::string column(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

// The order of the fields must match the header line that runList prints, including the four extra
// ones for details.
void printRow(const PluginIdentity& id, bool details)
{
    std::string row = column(id.deliverable) + "\t" + column(toUtf8(id.effectName)) + "\t" + column(id.description);
    if (details)
        row += "\t" + column(toUtf8(id.developerName)) + "\t" + toUtf8(id.uiClassId.toString()) + "\t" +
               toUtf8(id.renderClassId.toString()) + "\t" + column(id.path);
    std::printf("%s\n", row.c_str());
    // Flushing each row hands it on before the next library is loaded, so a slow or failing load
    // does not hold it back.
    std::fflush(stdout);
}

nlohmann::ordered_json jsonOf(const PluginIdentity& id)
{
    // The ordered JSON type keeps the keys in this sequence. Texts skip column() because JSON
    // escapes tabs and line ends itself.
    return {{"deliverable", id.deliverable},
            {"effect", toUtf8(id.effectName)},
            {"developer", toUtf8(id.developerName)},
            {"description", id.description},
            {"uiGuid", toUtf8(id.uiClassId.toString())},
            {"renderGuid", toUtf8(id.renderClassId.toString())},
            {"path", id.path}};
}
} // namespace

int runList(const CommandOptions& options)
{
    HostEnvironment environment(1);
    environment.log().setInfoShown(options.verbose);
    if (!options.json) {
        std::printf("deliverable\teffect\tdescription%s\n",
                    options.listDetails ? "\tdeveloper\tuiGuid\trenderGuid\tpath" : "");
        std::fflush(stdout);
    }
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const std::string& path : PluginCatalog::fromEnvironment().libraries()) {
        try {
            // Loading precedes any output for this library, so a failure here leaves no partial
            // row or object behind.
            auto library = PluginLibrary::load(path);
            if (options.json)
                all.push_back(jsonOf(library->identity()));
            else
                printRow(library->identity(), options.listDetails);
        } catch (const HostError& e) {
            // Any library in a plug-in folder is tried; one that is not a plug-in is
            // named and passed over, and the others are still listed.
            environment.log().warning(std::string(e.what()) + " (not listed)");
        }
    }
    // With no library listed this still prints an empty array, so the output stays valid JSON.
    if (options.json)
        std::cout << all.dump(2) << "\n" << std::flush;
    return 0;
}

} // namespace lxhost::cli
