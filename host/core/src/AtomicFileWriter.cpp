/*
 * Writes a file under a temporary name and renames it over the target once it is complete. The
 * constructor opens the stream, the caller fills it, and commit() flushes, closes and renames, in
 * that order. Without a successful commit the destructor removes the temporary file.
 */
#include "lxhost/AtomicFileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "lxhost/HostError.h"

namespace lxhost {

namespace {
// The permissions a file made with open(0666) would get: temporary files start private.
mode_t ordinaryFileMode()
{
    static const mode_t mode = [] {
        // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}
} // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : m_Path(std::move(path))
{
    const size_t slash = m_Path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_Path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);
    // "out/a.png" gives "out/.a.png.XXXXXX": staying in the target's folder keeps the rename
    // within one file system.
    std::string templ = folder + "." + name + ".XXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0)
        throw HostError("cannot write '" + m_Path + "': " + std::strerror(errno));
    m_TempPath = buffer.data();
    ::fchmod(fd, ordinaryFileMode());
    m_Stream = ::fdopen(fd, "wb");
    if (!m_Stream) {
        // Saved before the clean-up can change it; the destructor does not run when a constructor
        // throws.
        const int err = errno;
        ::close(fd);
        ::unlink(m_TempPath.c_str());
        throw HostError("cannot write '" + m_Path + "': " + std::strerror(err));
    }
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (!m_Committed)
        discard();
}

void AtomicFileWriter::discard()
{
    if (m_Stream) {
        std::fclose(m_Stream);
        // Keeps the destructor from closing the stream again after a failed commit.
        m_Stream = nullptr;
    }
    if (!m_TempPath.empty())
        ::unlink(m_TempPath.c_str());
}

void AtomicFileWriter::commit()
{
    const bool flushed = std::fflush(m_Stream) == 0 && !std::ferror(m_Stream);
    const int flushErr = errno;
    const bool closed = std::fclose(m_Stream) == 0;
    m_Stream = nullptr;
    if (!flushed || !closed) {
        discard();
        throw HostError("cannot write '" + m_Path + "': " + std::strerror(flushed ? errno : flushErr));
    }
    if (::rename(m_TempPath.c_str(), m_Path.c_str()) != 0) {
        const int err = errno;
        discard();
        throw HostError("cannot write '" + m_Path + "': " + std::strerror(err));
    }
    m_Committed = true;
}

} // namespace lxhost
