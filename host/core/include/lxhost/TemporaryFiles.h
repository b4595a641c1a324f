#pragma once
// The host's named temporary files (a frame file being written before it is renamed into
// place, where the file system makes no unnamed file: see UnnamedFile), and their removal
// when the process is ended by a signal: SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2,
// SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPWR or SIGSTKFLT (SIGPIPE and SIGXFSZ are ignored
// by lxhost, which turns them into write errors; SIGKILL cannot be caught, nor can a crash).
//
// removeOnInterrupt() blocks those signals in the calling thread, which every thread made
// later inherits, and takes them on a thread of its own: that thread removes every
// temporary file still registered and then ends the process by the same signal, so the
// exit status says what ended it. Creating, settling and removing a temporary file each
// happen under one lock with that thread, so no file is ever created unregistered or
// renamed half-way through a clean-up.
#include <functional>
#include <string>

namespace lxhost {

class TemporaryFiles {
public:
    // Call first thing in main, before any other thread exists. Throws HostError when
    // the system refuses the thread.
    static void removeOnInterrupt();

    // mkstemp on the template (its last six characters "XXXXXX"), the file registered;
    // the template becomes the file's name. Returns the descriptor, or -1 with errno set.
    static int create(std::string& pathTemplate);
    // Runs the step that turns the temporary file into the real one (a rename); once the
    // step worked the file is no longer registered.
    static bool settle(const std::string& path, const std::function<bool()>& step);
    // Runs a step with the clean-up held off: a signal that comes meanwhile ends the process
    // once the step is done. For a step that gives a file a name and takes it away again
    // (a link renamed over the final name), so that the name never outlasts it.
    static bool holdingCleanUp(const std::function<bool()>& step);
    // Removes the file and forgets it.
    static void remove(const std::string& path);
};

} // namespace lxhost
