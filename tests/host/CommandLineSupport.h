#pragma once
// What the tests of the lxhost command line share: lxhost run with the test plug-ins on
// its path, and a private temporary folder.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LxhostRunner.h"
#include "TemporaryFolder.h"

namespace lxhosttest {

using RunResult = lxtest::LxhostRun;

// lxhost with the test plug-ins on its path.
inline lxtest::LxhostRunner testHost()
{
    return lxtest::LxhostRunner().withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR);
}

// Runs lxhost with the test plug-ins on its path, feeding `input` to its standard input.
inline RunResult runHost(const std::vector<std::string>& args, const std::string& input = "")
{
    return testHost().run(args, input);
}

// A private temporary folder, /tmp/lxhost-cli-XXXXXX.
class TempDir : public lxtest::TemporaryFolder {
public:
    TempDir() : TemporaryFolder("lxhost-cli") {}
};

} // namespace lxhosttest
