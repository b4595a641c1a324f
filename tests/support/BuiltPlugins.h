#pragma once
// The deliverable names of every plug-in the build defines, sorted. A test that includes
// this is compiled with LX_BUILT_PLUGINS, the names separated by commas (lx_plugins_of_build
// in CMake), so that a library left in the plug-in folder by an earlier build is not one.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace lxtest {

inline std::vector<std::string> builtPlugins()
{
    std::vector<std::string> names;
    std::istringstream list(LX_BUILT_PLUGINS);
    for (std::string name; std::getline(list, name, ',');)
        if (!name.empty())
            names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace lxtest
