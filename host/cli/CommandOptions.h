#pragma once
// What the command line asked for, as parsed by main.
#include <optional>
#include <string>
#include <vector>

namespace lxhost::cli {

struct CommandOptions {
    std::string plugin;
    std::vector<std::string> sets;
    bool json = false;
    bool params = false;  // page: one row per setting
    bool verbose = false; // information lines shown (-v, --verbose or LX_LOG=info)
    std::string input = "bars";
    std::string size;
    std::string frames;
    std::vector<std::string> clips;
    std::string metadata;
    std::vector<std::string> keys;
    std::optional<int> threads; // the number of cores when not given
    std::string fps = "25";
    std::string timecode; // the clip's start; empty for 10:00:00:00
    std::vector<std::string> presses;
    bool rebuildPage = false;  // build the page a second time after the sets and presses
    std::optional<int> length; // generated clips: 100 when not given
    std::string output;
};

} // namespace lxhost::cli
