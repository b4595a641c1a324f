/*
 * Starts the binary with posix_spawn and pipes on its standard streams, then trades data with it
 * without letting either side block the other. LxhostRunner collects the environment and output
 * choices, and spawn() turns them into a child. The pid and the test's pipe ends pass to an
 * LxhostProcess, which owns them until finish() reaps the child or the destructor kills it. A
 * value of -1 marks a descriptor or pid as absent throughout, and a failed start gives an object
 * holding only those.
 */
#include "LxhostRunner.h"

#include <cstdlib>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <utility>

extern char** environ;

namespace lxtest {

namespace {
// Runs of white space count as one gap, so no empty words arise: " --size  64x36 " gives "--size"
// and "64x36". Quotes have no special meaning.
std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The parent's environment with the overrides in place of any entries of the same name;
// an override without a value removes the entry.
std::vector<std::string> childEnvironment(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& overrides)
{
    std::vector<std::string> entries;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        // The comparison takes in the "=", so an override of PATH matches "PATH=/bin" but leaves
        // "PATHEXT=x" alone.
        for (const auto& [name, value] : overrides)
            replaced = replaced || entry.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced)
            entries.push_back(entry);
    }
    for (const auto& [name, value] : overrides)
        if (value)
            entries.push_back(name + "=" + *value);
    return entries;
}

// The pointers lead into the strings' own buffers, so the vector must stay alive and unchanged
// while they are used. The closing null is how posix_spawn finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& t : texts)
        pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

void closeBoth(int fds[2])
{
    ::close(fds[0]);
    ::close(fds[1]);
}
} // namespace

std::vector<std::string> LxhostRun::errLines() const
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool LxhostRun::oneErrorLine() const
{
    const auto lines = errLines();
    int errors = 0;
    // Searching backwards from position 0 can match only at the start of the line. "note\nerror:
    // x\n" passes, while "error: x\nnote\n" fails because the error is not last.
    for (const auto& l : lines)
        errors += l.rfind("error: ", 0) == 0;
    return errors == 1 && !lines.empty() && lines.back().rfind("error: ", 0) == 0;
}

LxhostRunner::LxhostRunner() : m_Binary(LX_BUILT_LXHOST) {}

LxhostRunner::LxhostRunner(std::string binary) : m_Binary(std::move(binary)) {}

bool LxhostRunner::available() const { return !m_Binary.empty() && std::filesystem::exists(m_Binary); }

LxhostRunner& LxhostRunner::withEnvironment(const std::string& name, const std::string& value)
{
    m_Environment.emplace_back(name, value);
    return *this;
}

LxhostRunner& LxhostRunner::withoutEnvironment(const std::string& name)
{
    m_Environment.emplace_back(name, std::nullopt);
    return *this;
}

LxhostRunner& LxhostRunner::withSanitizerOptions(const std::string& options)
{
    // Options are joined with a colon: an inherited "a=1" and a new "b=0" give "a=1:b=0". An unset
    // or empty variable adds no leading colon.
    const char* inherited = std::getenv("ASAN_OPTIONS");
    return withEnvironment("ASAN_OPTIONS", inherited && *inherited ? std::string(inherited) + ":" + options : options);
}

LxhostRunner& LxhostRunner::withOutputTo(const std::string& path)
{
    // The path is only noted here and opened anew at each start. The three output choices exclude
    // one another, and the last one called holds.
    m_Output = Output::ToFile;
    m_OutputPath = path;
    return *this;
}

LxhostRunner& LxhostRunner::withOutputClosed()
{
    m_Output = Output::Closed;
    return *this;
}

LxhostRunner& LxhostRunner::withOutputReaderGone()
{
    m_Output = Output::ReaderGone;
    return *this;
}

LxhostRunner::Child LxhostRunner::spawn(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> argvTexts{m_Binary};
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envTexts = childEnvironment(m_Environment);
    // Pointers are taken only once both lists are complete, because adding a string could move the
    // others.
    std::vector<char*> argv = pointersTo(argvTexts);
    std::vector<char*> envp = pointersTo(envTexts);

    // lxhost may exit before it has read all its input: a write then fails with EPIPE
    // instead of the signal ending the test process.
    static const bool pipeSignalIgnored = (std::signal(SIGPIPE, SIG_IGN), true);
    (void)pipeSignalIgnored;

    // Close-on-exec, so that a child started meanwhile from another thread does not inherit these ends and keep
    // this child's output open after it has gone; the duplicates on the standard streams stay open.
    int in[2], out[2], err[2];
    // Each early return closes what was opened so far and gives a Child with pid -1, which
    // started() reports as false.
    if (::pipe2(in, O_CLOEXEC))
        return {};
    if (::pipe2(out, O_CLOEXEC)) {
        closeBoth(in);
        return {};
    }
    if (::pipe2(err, O_CLOEXEC)) {
        closeBoth(in);
        closeBoth(out);
        return {};
    }
    int outputEnd = out[1]; // what becomes the child's standard output; -1: closed
    int opened = -1;
    if (m_Output == Output::ToFile) {
        // Without O_CREAT the file must already exist, otherwise the start fails.
        opened = ::open(m_OutputPath.c_str(), O_WRONLY | O_CLOEXEC);
        if (opened < 0) {
            for (int* fds : {in, out, err})
                closeBoth(fds);
            return {};
        }
        outputEnd = opened;
    } else if (m_Output == Output::Closed) {
        outputEnd = -1;
    }
    if (m_Output != Output::ToTest) {
        // Nothing comes back to the test; for a reader that has gone, the pipe has no
        // reader from before the child starts.
        ::close(out[0]);
        // The -1 keeps the later close loops off this end and tells read() and finish() that there
        // is no output to wait for.
        out[0] = -1;
    }
    // The child gets the three ends it uses as its standard streams and no other.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    if (outputEnd >= 0)
        ::posix_spawn_file_actions_adddup2(&actions, outputEnd, 1);
    else
        ::posix_spawn_file_actions_addclose(&actions, 1);
    ::posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
        if (fd >= 0)
            ::posix_spawn_file_actions_addclose(&actions, fd);
    // The child starts with SIGPIPE at its default action, as from a shell, although this
    // process ignores it.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    // An ignored signal stays ignored across exec, so SIGPIPE has to be named for the spawn to
    // reset it.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // The result is an error number, not -1 with errno, and the binary is taken as a path without
    // a PATH search. The child's ends are closed here afterwards in either case: while this
    // process held a write end, reading that output would never reach its end.
    const int spawned = ::posix_spawn(&pid, m_Binary.c_str(), &actions, &attributes, argv.data(), envp.data());
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (opened >= 0)
        ::close(opened);
    if (spawned != 0) {
        for (int fd : {in[1], out[0], err[0]})
            if (fd >= 0)
                ::close(fd);
        return {};
    }
    return Child{pid, in[1], out[0], err[0]};
}

LxhostRun LxhostRunner::run(const std::vector<std::string>& arguments, const std::string& input) const
{
    LxhostProcess process = start(arguments);
    // finish() needs a started child: with pid -1 its waitpid would wait for any child of this
    // process.
    if (!process.started())
        return {};
    return process.finish(input);
}

LxhostProcess LxhostRunner::start(const std::vector<std::string>& arguments) const
{
    const Child child = spawn(arguments);
    return LxhostProcess(child.pid, child.in, child.out, child.err);
}

LxhostProcess::LxhostProcess(int pid, int input, int output, int error)
    : m_Pid(pid), m_In(input), m_Out(output), m_Err(error)
{}

// The source is left with -1 everywhere, so its destructor neither kills the child nor closes
// descriptors that now belong here.
LxhostProcess::LxhostProcess(LxhostProcess&& other) noexcept
    : m_Pid(std::exchange(other.m_Pid, -1)), m_In(std::exchange(other.m_In, -1)), m_Out(std::exchange(other.m_Out, -1)),
      m_Err(std::exchange(other.m_Err, -1)), m_ErrText(std::move(other.m_ErrText))
{}

LxhostProcess::~LxhostProcess()
{
    // The kill comes first so that the wait cannot hang on a child that is still busy. A child
    // that has ended but is not yet reaped keeps its pid, so the signal cannot reach another
    // process.
    if (m_Pid > 0) {
        ::kill(m_Pid, SIGKILL);
        int status = 0;
        ::waitpid(m_Pid, &status, 0);
    }
    closeAll();
}

void LxhostProcess::closeAll()
{
    for (int* fd : {&m_In, &m_Out, &m_Err})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

bool LxhostProcess::write(const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    // A pipe may take only part of the data, so the loop goes on from where the last write
    // stopped. It blocks while the pipe is full, and a call interrupted by a signal is repeated.
    while (size > 0 && m_In >= 0) {
        const ssize_t n = ::write(m_In, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return size == 0;
}

void LxhostProcess::closeInput()
{
    if (m_In >= 0)
        ::close(m_In);
    // The child sees the end of its input once this end is closed. The -1 makes a second call
    // harmless.
    m_In = -1;
}

bool LxhostProcess::read(void* data, size_t size, int timeoutMs)
{
    char* bytes = static_cast<char*>(data);
    // One deadline is fixed for the whole request, so output that trickles in does not extend the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (size > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0 || m_Out < 0)
            return false;
        pollfd fds[2] = {{m_Out, POLLIN, 0}, {m_Err, POLLIN, 0}};
        // A timeout or an interrupted poll goes back to the top, where the remaining time decides
        // whether to give up.
        if (::poll(fds, m_Err >= 0 ? 2 : 1, static_cast<int>(left.count())) <= 0)
            continue;
        // Standard error is drained here too, since a child blocked on a full error pipe would
        // never produce the awaited output. The text is kept for finish().
        if (m_Err >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buffer[4096];
            const ssize_t n = ::read(m_Err, buffer, sizeof buffer);
            if (n > 0) {
                m_ErrText.append(buffer, static_cast<size_t>(n));
            } else {
                ::close(m_Err);
                // A pipe at its end polls ready every time, so it is dropped from the poll to keep
                // the loop from spinning.
                m_Err = -1;
            }
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            // At most the missing bytes are taken, and the surplus stays in the pipe for the next
            // read() or finish(). Bytes taken before a failure are not put back.
            const ssize_t n = ::read(m_Out, bytes, size);
            if (n <= 0)
                return false;
            bytes += n;
            size -= static_cast<size_t>(n);
        }
    }
    return true;
}

void LxhostProcess::signal(int signal)
{
    if (m_Pid > 0)
        ::kill(m_Pid, signal);
}

LxhostRun LxhostProcess::finish(const std::string& input)
{
    LxhostRun run;
    // Error text that read() already gathered comes first, so the log is whole and in order.
    run.err = std::move(m_ErrText);
    size_t written = 0;
    if (input.empty())
        closeInput();
    // Input is written as lxhost takes it while both outputs are read, so that neither
    // side waits for the other with a full pipe.
    pollfd fds[3] = {{m_Out, POLLIN, 0}, {m_Err, POLLIN, 0}, {m_In, POLLOUT, 0}};
    // Only the outputs are counted: the loop ends when both have ended, even if some input is
    // still unwritten.
    int open = (m_Out >= 0) + (m_Err >= 0);
    while (open > 0) {
        // closeInput() may have set this to -1 in the last round, and poll skips negative
        // descriptors.
        fds[2].fd = m_In;
        ::poll(fds, 3, -1);
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(fds[i].fd);
                (i == 0 ? m_Out : m_Err) = -1;
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? run.out : run.err).append(buffer, static_cast<size_t>(n));
            }
        }
        // POLLERR is how a pipe reports that its reader has gone. The write is then tried and
        // fails, which closes the input.
        if (m_In >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // A pipe that polls writable takes PIPE_BUF bytes without blocking, not more: a
            // larger write would wait for lxhost while lxhost waits for its output to be read.
            const ssize_t n = ::write(m_In, input.data() + written, std::min<size_t>(input.size() - written, PIPE_BUF));
            written += n > 0 ? static_cast<size_t>(n) : 0;
            // With a PIPE_BUF of 4096, an input of 10000 bytes goes out as at most 4096, 4096 and
            // 1808, and the last write closes the pipe. After a failed write the rest is dropped.
            if (n <= 0 || written == input.size())
                closeInput();
        }
    }
    // Input may still be open if the child closed its outputs early. It is closed before the wait
    // so that a child reading to the end of its input can finish.
    closeInput();
    int status = 0;
    ::waitpid(m_Pid, &status, 0);
    // Once reaped, the pid may be given to another process, so the destructor and signal() must no
    // longer use it.
    m_Pid = -1;
    // An exit code of 3 stays 3, and an end by SIGKILL (9) becomes 137, as a shell reports it.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

LxhostFrames LxhostRunner::renderFrames(const std::string& plugin, const std::string& arguments,
                                        const std::string& input) const
{
    // The plug-in path is added as one word and never split, so it may contain spaces.
    std::vector<std::string> words{"render", plugin};
    for (std::string& word : splitWords(arguments))
        words.push_back(std::move(word));
    words.push_back("--output");
    words.push_back("-");
    // The local variable hides the method of the same name, hence the explicit this. A failed
    // start gives status -1 and no frames.
    LxhostRun run = this->run(words, input);
    return LxhostFrames{run.status, std::vector<unsigned char>(run.out.begin(), run.out.end()), std::move(run.err)};
}

} // namespace lxtest
