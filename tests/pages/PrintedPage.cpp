/*
 * Runs lxhost for one plug-in and hands its parsed page and log lines to the tests as a
 * PrintedPage, beside the helpers that build library and golden file paths from the same
 * deliverable name. A failed run or unreadable output comes back as text in error, not as an
 * exception.
 */
#include "PrintedPage.h"

#include <cctype>

#include "LxhostRunner.h"

namespace pagetest {

std::string pluginPath(const std::string& deliverable)
{
    return std::string(LX_PLUGIN_DIR) + "/" + deliverable + ".so";
}

PrintedPage printPage(const std::string& deliverable)
{
    PrintedPage printed;
    // The golden log holds the module's information lines: they are asked for.
    const lxtest::LxhostRun run =
        lxtest::LxhostRunner().withEnvironment("LX_LOG", "info").run({"page", pluginPath(deliverable), "--json"});
    printed.status = run.status;
    printed.log = run.errLines();
    if (run.status != 0) {
        printed.error = "lxhost exited with " + std::to_string(run.status) + ": " + run.err;
        return printed;
    }
    try {
        printed.page = nlohmann::json::parse(run.out);
    } catch (const nlohmann::json::exception& e) {
        // The page stays null and status stays 0 here, so a caller has to test error, not status.
        printed.error = std::string("lxhost printed no JSON: ") + e.what();
    }
    return printed;
}

std::string goldenPagePath(const std::string& deliverable)
{
    return std::string(LX_PAGE_GOLDEN_DIR) + "/" + deliverable + ".json";
}

std::string goldenLogPath(const std::string& deliverable)
{
    return std::string(LX_PAGE_GOLDEN_DIR) + "/" + deliverable + ".log";
}

std::string testNameOf(const std::string& deliverable)
{
    std::string name;
    // Test names may hold no underscore, so "Lumivex_LXStrobe" becomes "LumivexLXStrobe".
    for (char c : deliverable)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

} // namespace pagetest
