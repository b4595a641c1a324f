#pragma once
// Runs the lxhost binary as a child process for tests of its command line: no shell comes
// between, so every argument reaches it as given; standard input is fed from a string,
// standard output and standard error come back whole, with the exit status.
#include <optional>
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

// A running lxhost whose standard input and output a test drives piece by piece (a stream
// of frames, a signal half-way). Standard error is gathered while output is waited for.
// A child still running when the object goes is killed and reaped.
class LxhostProcess {
public:
    LxhostProcess() = default;
    LxhostProcess(int pid, int input, int output, int error);
    ~LxhostProcess();
    LxhostProcess(LxhostProcess&& other) noexcept;
    LxhostProcess& operator=(LxhostProcess&&) = delete;

    bool started() const { return m_Pid > 0; }
    int pid() const { return m_Pid; }
    // False when lxhost no longer reads its input.
    bool write(const void* data, size_t size);
    void closeInput();
    // Exactly size bytes of standard output, waiting at most timeoutMs for them all;
    // false when they did not come in time or the output ended.
    bool read(void* data, size_t size, int timeoutMs);
    void signal(int signal);
    // Writes the input (if any) and closes it, gathers the rest of both outputs and waits
    // for the exit.
    LxhostRun finish(const std::string& input = "");

private:
    void closeAll();

    int m_Pid = -1;
    int m_In = -1;
    int m_Out = -1;
    int m_Err = -1;
    std::string m_ErrText;
};

// A render with its raw frames on standard output.
struct LxhostFrames {
    int status = -1;
    std::vector<unsigned char> frames; // raw 8-bit BGRA, frames back to back
    std::string log;                   // standard error
};

class LxhostRunner {
public:
    // The lxhost of this build.
    LxhostRunner();
    explicit LxhostRunner(std::string binary);

    // Whether the binary is there to be run.
    bool available() const;
    // A variable set for the child only, or one the child does not get.
    LxhostRunner& withEnvironment(const std::string& name, const std::string& value);
    LxhostRunner& withoutEnvironment(const std::string& name);
    // Options added, for the child only, to the sanitizer options this process was given
    // (ASAN_OPTIONS, which the sanitizer build reads and the normal build ignores).
    LxhostRunner& withSanitizerOptions(const std::string& options);
    // Where the child's standard output goes instead of back to the test (LxhostRun::out
    // then stays empty): a file or device opened for writing (such as /dev/full), nowhere
    // (closed), or a pipe whose reader has gone before lxhost starts.
    LxhostRunner& withOutputTo(const std::string& path);
    LxhostRunner& withOutputClosed();
    LxhostRunner& withOutputReaderGone();

    const std::string& binary() const { return m_Binary; }

    LxhostRun run(const std::vector<std::string>& arguments, const std::string& input = "") const;
    // lxhost started with pipes on its three standard streams.
    LxhostProcess start(const std::vector<std::string>& arguments) const;
    // `lxhost render PLUGIN ARGUMENTS --output -`, the arguments written as on a command
    // line without quotes (split at white space); the input is fed to its standard input
    // (raw frames for `--input -`).
    LxhostFrames renderFrames(const std::string& plugin, const std::string& arguments,
                              const std::string& input = "") const;

private:
    struct Child {
        int pid = -1;
        int in = -1;
        int out = -1;
        int err = -1;
    };
    Child spawn(const std::vector<std::string>& arguments) const;

    enum class Output { ToTest, ToFile, Closed, ReaderGone };

    std::string m_Binary;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Environment;
    Output m_Output = Output::ToTest;
    std::string m_OutputPath;
};

} // namespace lxtest
