#include "StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ext/stdio_sync_filebuf.h>
#include <iostream>

#include "lxhost/WriteFailure.h"

namespace lxhost::cli {

namespace {
// The first failed write's errno; 0 while every write reached standard output.
int g_FirstError = 0;

ssize_t writeThrough(void*, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (g_FirstError == 0)
                g_FirstError = errno;
            return 0; // the stream marks itself failed
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(size);
}
} // namespace

void StandardOutput::watch()
{
    // A closed standard output would hand its descriptor to the next file opened (a frame
    // being written, a plug-in's library), and what is printed would land there. A
    // read-only stand-in holds the place: writes to it fail with EBADF.
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0 && errno == EBADF) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd >= 0 && fd != STDOUT_FILENO) {
            ::dup2(fd, STDOUT_FILENO);
            ::close(fd);
        }
    }
    // The C library's stdout variable may be assigned; printf, puts and the streams made
    // below then write through writeThrough, which keeps the reason of a failure that the
    // stream itself would only flag.
    cookie_io_functions_t functions{};
    functions.write = writeThrough;
    std::FILE* stream = ::fopencookie(nullptr, "w", functions);
    if (!stream)
        return; // stays unwatched: failures are then still found by ferror, without a reason
    std::setvbuf(stream, nullptr, ::isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, BUFSIZ);
    stdout = stream;
    // std::cout is bound to the stdout of its start-up: it is pointed at the new one. Never
    // freed, as std::cout may still be flushed while the process exits.
    static auto* buffer = new __gnu_cxx::stdio_sync_filebuf<char>(stream);
    std::cout.rdbuf(buffer);
}

std::string StandardOutput::finish()
{
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int flushError = errno;
    if (flushed && !std::ferror(stdout) && g_FirstError == 0)
        return {};
    if (g_FirstError == 0)
        g_FirstError = flushError != 0 ? flushError : EIO;
    return standardOutputFailure(g_FirstError);
}

bool StandardOutput::readerLeft() { return g_FirstError == EPIPE; }

} // namespace lxhost::cli
