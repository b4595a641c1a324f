#pragma once
// What the command line asked for, as parsed by main.
#include <string>
#include <vector>

namespace lxhost::cli {

struct CommandOptions {
    std::string plugin;
    std::vector<std::string> sets;
    bool json = false;
    std::string input = "bars";
    std::string size;
    std::string frames;
    std::vector<std::string> clips;
    std::string metadata;
    std::vector<std::string> keys;
    int threads = 0; // 0: the number of cores
    std::string fps = "25";
    int length = 100;
    std::string output;
};

} // namespace lxhost::cli
