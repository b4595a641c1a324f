#pragma once
// The deliverable names of every plug-in the build made, from its plug-in folder
// (LX_PLUGIN_DIR, which every test is compiled with), sorted.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace lxtest {

inline std::vector<std::string> builtPlugins()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(LX_PLUGIN_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".so")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace lxtest
