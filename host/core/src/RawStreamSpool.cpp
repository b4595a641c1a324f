/*
 * Copies a whole raw BGRA stream into a temporary file at construction, so that its frames can
 * then be read in any order. The length follows from the byte count, which must be a positive
 * multiple of the frame size. After that, frame() reads each picture from its place in the file.
 */
#include "lxhost/RawStreamSpool.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "lxhost/HostError.h"

namespace lxhost {

namespace {
int makeSpoolFile()
{
    const char* dir = std::getenv("TMPDIR");
    std::string templ = std::string(dir && *dir ? dir : "/tmp") + "/lxhost-spool.XXXXXX";
    // mkstemp() writes the chosen name into its argument, so it needs a writable buffer that ends
    // in a null character.
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw HostError("cannot make a temporary file for standard input: " + std::string(std::strerror(errno)));
    ::unlink(name.data()); // gone with the descriptor
    return fd;
}

void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw HostError("cannot spool standard input: " + std::string(std::strerror(errno)));
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}
} // namespace

// The destructor does not run for an object whose constructor throws, so each failure after the
// spool is made closes it by hand.
RawStreamSpool::RawStreamSpool(int fd, int width, int height, std::string streamName)
    : m_Width(width), m_Height(height), m_StreamName(std::move(streamName))
{
    m_Spool = makeSpoolFile();
    // Starting from an unsigned long long keeps the product from being computed in int, which
    // large frames could overflow.
    const unsigned long long frameBytes = 4ULL * static_cast<unsigned>(width) * static_cast<unsigned>(height);
    unsigned long long total = 0;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Kept for the message, because close() may change errno.
            const int err = errno;
            ::close(m_Spool);
            throw HostError("cannot read " + m_StreamName + ": " + std::strerror(err));
        }
        if (n == 0)
            break;
        try {
            writeAll(m_Spool, buffer.data(), static_cast<size_t>(n));
        } catch (...) {
            ::close(m_Spool);
            throw;
        }
        total += static_cast<unsigned long long>(n);
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (total == 0) {
        ::close(m_Spool);
        throw HostError(m_StreamName + " holds no frames (expected raw " + size + " BGRA frames)");
    }
    // A 2x2 frame takes 16 bytes: 48 bytes make three frames, while 40 leave a remainder of 8 and
    // are refused.
    if (total % frameBytes != 0) {
        ::close(m_Spool);
        throw HostError(m_StreamName + " holds " + std::to_string(total) + " bytes, not a whole number of " + size +
                        " BGRA frames (" + std::to_string(frameBytes) + " bytes each)");
    }
    m_Length = static_cast<int>(total / frameBytes);
}

RawStreamSpool::~RawStreamSpool()
{
    if (m_Spool >= 0)
        ::close(m_Spool);
}

// Frames count from 1, so with 16-byte frames the third starts at byte 32. pread() takes its
// offset as an argument, so calls do not depend on a shared file position.
Picture RawStreamSpool::frame(int n)
{
    Picture picture(m_Width, m_Height, false);
    const size_t bytes = picture.byteCount();
    off_t offset = static_cast<off_t>(bytes) * (n - 1);
    size_t done = 0;
    while (done < bytes) {
        const ssize_t got = ::pread(m_Spool, picture.bytes() + done, bytes - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        // A frame number past the end reads 0 bytes and ends up here as well.
        if (got <= 0)
            throw HostError("cannot read frame " + std::to_string(n) + " back from the spool of " + m_StreamName);
        done += static_cast<size_t>(got);
    }
    return picture;
}

} // namespace lxhost
