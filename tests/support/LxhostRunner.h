#pragma once
// Runs the lxhost binary as a child process for tests of its command line: no shell comes
// between, so every argument reaches it as given; standard input is fed from a string,
// standard output and standard error come back whole, with the exit status.
#include <string>
#include <utility>
#include <vector>

namespace lxtest {

struct LxhostRun {
    int status = -1; // exit code; 128 + the signal when one ended it; -1 when it did not start
    std::string out;
    std::string err;

    std::vector<std::string> errLines() const;
    // Exactly one "error: " line, and it is the last one.
    bool oneErrorLine() const;
};

// A render with its raw frames on standard output.
struct LxhostFrames {
    int status = -1;
    std::vector<unsigned char> frames; // raw 8-bit BGRA, frames back to back
    std::string log;                   // standard error
};

class LxhostRunner {
public:
    // The lxhost of this build (none where lxhost is not part of the build).
    LxhostRunner();
    explicit LxhostRunner(std::string binary);

    // Whether the binary is there to be run.
    bool available() const;
    // A variable set for the child only.
    LxhostRunner& withEnvironment(const std::string& name, const std::string& value);

    LxhostRun run(const std::vector<std::string>& arguments, const std::string& input = "") const;
    // `lxhost render PLUGIN ARGUMENTS --output -`, the arguments written as on a command
    // line without quotes (split at white space).
    LxhostFrames renderFrames(const std::string& plugin, const std::string& arguments) const;

private:
    std::string m_Binary;
    std::vector<std::pair<std::string, std::string>> m_Environment;
};

} // namespace lxtest
