#pragma once
// A plug-in's settings page as a user sees it: `lxhost page PLUGIN --json` run on the build's
// own lxhost with the default clip, its standard output parsed, its standard error kept.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuiltPlugins.h"

namespace pagetest {

struct PrintedPage {
    int status = -1;
    nlohmann::json page;          // null when lxhost printed no JSON
    std::vector<std::string> log; // standard error, one entry a line
    std::string error;            // what went wrong, for a failure message
};

PrintedPage printPage(const std::string& deliverable);

// The plug-in's library in the build's plug-in folder.
std::string pluginPath(const std::string& deliverable);

// The golden files of a plug-in: its page and its start lines.
std::string goldenPagePath(const std::string& deliverable);
std::string goldenLogPath(const std::string& deliverable);

// A test name made of the deliverable's letters and digits.
std::string testNameOf(const std::string& deliverable);

} // namespace pagetest
