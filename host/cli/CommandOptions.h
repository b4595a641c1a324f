#pragma once
// What the command line asked for, as parsed by main.
#include <string>
#include <vector>

namespace lxhost::cli {

struct CommandOptions {
    std::string plugin;
    std::vector<std::string> sets;
    bool json = false;
    bool params = false; // page: one row per setting
    // Information lines shown: -v or --verbose on page and render, or LX_LOG=info.
    bool verbose = false;
    bool listDetails = false; // list: the developer, GUIDs and path too (-v or --verbose on list)
    std::string input = "bars";
    std::string size;
    std::string frames;
    std::vector<std::string> clips;
    std::string metadata;
    std::vector<std::string> keys;
    std::string threads; // empty: the number of cores
    std::string fps = "25";
    std::string timecode; // the clip's start; empty for 10:00:00:00
    std::vector<std::string> presses;
    bool rebuildPage = false; // build the page a second time after the sets and presses
    std::string length;       // empty: as long as the source is (100 frames for a generated clip)
    std::string output;
};

} // namespace lxhost::cli
