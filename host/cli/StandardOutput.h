#pragma once
// Standard output as the commands and the option parser write it (printf, std::cout). A
// failed write there (a full disk, an output that was closed) must end lxhost with an error
// like any other failure, whatever command printed what: every write is checked here, with
// the reason kept when it happens, and main reports the first failure once the command is
// done, or ends quietly when the reader of the text went away.
#include <string>

namespace lxhost::cli {

class StandardOutput {
public:
    // Call first thing in main, before anything is written to standard output.
    static void watch();
    // Flushes standard output; empty when everything written reached it, else the one-line
    // message (without "error: ").
    static std::string finish();
    // After finish: whether the first write that failed found the reader gone (a pipe
    // whose reader, such as head, closed it).
    static bool readerLeft();
};

} // namespace lxhost::cli
