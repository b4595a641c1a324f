#pragma once
// What the tests of the lxhost command line share: lxhost run with the test plug-ins on
// its path, and a private temporary folder.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LxhostRunner.h"

namespace lxhosttest {

using RunResult = lxtest::LxhostRun;

// lxhost with the test plug-ins on its path.
inline lxtest::LxhostRunner testHost() { return lxtest::LxhostRunner().withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR); }

// Runs lxhost with the test plug-ins on its path, feeding `input` to its standard input.
inline RunResult runHost(const std::vector<std::string>& args, const std::string& input = "")
{
    return testHost().run(args, input);
}

class TempDir {
public:
    TempDir()
    {
        char templ[] = "/tmp/lxhost-cli-XXXXXX";
        m_Path = ::mkdtemp(templ);
    }
    ~TempDir() { std::filesystem::remove_all(m_Path); }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }
    const std::string& path() const { return m_Path; }
    // Every name in the folder, hidden ones included, sorted.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_Path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_Path;
};

} // namespace lxhosttest
