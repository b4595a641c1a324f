#pragma once
// A folder of its own under /tmp for the files a test writes, removed with everything in it
// when the test is done with it.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace lxtest {

class TemporaryFolder {
public:
    // The prefix names the folder after the tests that use it ("lxhost-cli" gives
    // /tmp/lxhost-cli-XXXXXX).
    explicit TemporaryFolder(const std::string& prefix = "lumivex-test")
    {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_Path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        if (!m_Path.empty())
            std::filesystem::remove_all(m_Path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }
    // The names of the files in it, sorted.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_Path;
};

} // namespace lxtest
