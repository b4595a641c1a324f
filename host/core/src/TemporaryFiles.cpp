#include "lxhost/TemporaryFiles.h"

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "lxhost/HostError.h"

namespace lxhost {

namespace {
// Never destroyed: the signal thread may still use them while the process exits.
std::mutex& registryMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::set<std::string>& registry()
{
    static auto* paths = new std::set<std::string>;
    return *paths;
}

// Every catchable signal whose default action ends the process and that comes from outside
// the running code (a user, a timer, a resource limit, a power failure) rather than from a
// fault in it. Not SIGPIPE and SIGXFSZ: main ignores them, so that a reader gone away or a
// file-size limit is a write error with its reason, and the files are then removed as after
// any failed write; blocked here, they would end the process after all. Not the real-time
// signals, some of which the C library uses itself.
sigset_t interruptSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal :
         {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPWR, SIGSTKFLT})
        sigaddset(&set, signal);
    return set;
}

[[noreturn]] void removeAndDie(int signal)
{
    {
        // Held to the end: no file is created or renamed after the clean-up.
        registryMutex().lock();
        for (const std::string& path : registry())
            ::unlink(path.c_str());
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal); // not reached: the default action ends the process
}
} // namespace

void TemporaryFiles::removeOnInterrupt()
{
    const sigset_t set = interruptSignals();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &set, &before);
    try {
        std::thread([set] {
            for (;;) {
                int signal = 0;
                if (::sigwait(&set, &signal) == 0)
                    removeAndDie(signal);
            }
        }).detach();
    } catch (const std::system_error& e) {
        // The system refused the thread (a process limit): the signals end the process
        // as they would without it.
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        throw HostError(std::string("could not start the thread that removes temporary files on an interrupt: ") +
                        std::strerror(e.code().value()));
    }
}

int TemporaryFiles::create(std::string& pathTemplate)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    std::vector<char> buffer(pathTemplate.begin(), pathTemplate.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0)
        return -1;
    pathTemplate = buffer.data();
    registry().insert(pathTemplate);
    return fd;
}

bool TemporaryFiles::settle(const std::string& path, const std::function<bool()>& step)
{
    return holdingCleanUp([&] {
        const bool done = step();
        if (done)
            registry().erase(path);
        return done;
    });
}

bool TemporaryFiles::holdingCleanUp(const std::function<bool()>& step)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    return step();
}

void TemporaryFiles::remove(const std::string& path)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    ::unlink(path.c_str());
    registry().erase(path);
}

} // namespace lxhost
