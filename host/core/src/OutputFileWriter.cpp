#include "lxhost/OutputFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "lxhost/HostError.h"
#include "lxhost/TemporaryFiles.h"
#include "lxhost/UnnamedFile.h"
#include "lxhost/WriteFailure.h"

namespace lxhost {

namespace {
// The permissions a file made with open(0666) would get: temporary files start private.
mode_t newFileMode()
{
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

// The hidden temporary name beside the file: ".NAME.XXXXXX", with NAME cut short (at a
// character's start) when the whole would be longer than the folder's file system allows a
// name to be, so that a final name up to that limit can still be written. mkstemp makes
// it unique whatever the cut leaves.
std::string temporaryName(const std::string& folder, const std::string& name)
{
    static const std::string kDecoration = "..XXXXXX";
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const size_t nameMax = limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
    size_t keep = name.size();
    if (keep + kDecoration.size() > nameMax) {
        keep = nameMax > kDecoration.size() ? nameMax - kDecoration.size() : 0;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0u) == 0x80u)
            --keep;
    }
    return "." + name.substr(0, keep) + ".XXXXXX";
}

std::string resolvedLink(const std::string& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return {};
    return resolved;
}
} // namespace

OutputFileWriter::OutputFileWriter(std::string path) : m_Path(std::move(path))
{
    struct stat st {};
    if (::lstat(m_Path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            fail(errno);
        openTemporary(m_Path, newFileMode());
        return;
    }
    std::string target = m_Path;
    if (S_ISLNK(st.st_mode)) {
        // What the link leads to decides. /dev/stdout and /proc/self/fd/N lead to a pipe or a
        // socket that has no path of its own: those are written in place through the link.
        if (::stat(m_Path.c_str(), &st) != 0)
            throw HostError("cannot write '" + m_Path + "': it is a symbolic link that leads nowhere (" +
                            std::strerror(errno) + ")");
        if (S_ISREG(st.st_mode)) {
            target = resolvedLink(m_Path);
            if (target.empty())
                fail(errno);
        }
    }
    if (S_ISDIR(st.st_mode))
        throw HostError("cannot write '" + m_Path + "': it is a folder");
    if (S_ISREG(st.st_mode))
        openTemporary(target, st.st_mode & 07777);
    else
        openInPlace();
}

OutputFileWriter::~OutputFileWriter()
{
    if (!m_Committed)
        discard();
}

void OutputFileWriter::fail(int error)
{
    discard();
    throw HostError("cannot write '" + m_Path + "': " + writeFailureReason(error));
}

void OutputFileWriter::openTemporary(const std::string& target, mode_t mode)
{
    m_Target = target;
    const size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    m_TempTemplate = folder + temporaryName(folder, name);
    m_Unnamed = UnnamedFile::create(folder.empty() ? "." : folder);
    if (m_Unnamed >= 0) {
        ::fchmod(m_Unnamed, mode);
        // The stream writes through a second descriptor, closed (and its errors seen) before
        // the file is named through this one.
        const int fd = ::fcntl(m_Unnamed, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            fail(errno);
        streamTo(fd);
        return;
    }
    std::string temp = m_TempTemplate;
    const int fd = TemporaryFiles::create(temp);
    if (fd < 0)
        fail(errno);
    m_TempPath = temp;
    ::fchmod(fd, mode);
    streamTo(fd);
}

void OutputFileWriter::openInPlace()
{
    // No O_CREAT: the thing is there, and if it went meanwhile nothing is made in its place.
    const int fd = ::open(m_Path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    streamTo(fd);
}

void OutputFileWriter::streamTo(int fd)
{
    m_Stream = ::fdopen(fd, "wb");
    if (!m_Stream) {
        const int error = errno;
        ::close(fd);
        fail(error);
    }
}

void OutputFileWriter::discard()
{
    if (m_Stream) {
        std::fclose(m_Stream);
        m_Stream = nullptr;
    }
    if (m_Unnamed >= 0) {
        ::close(m_Unnamed); // the file goes with its last descriptor
        m_Unnamed = -1;
    }
    if (!m_TempPath.empty()) {
        TemporaryFiles::remove(m_TempPath);
        m_TempPath.clear();
    }
}

void OutputFileWriter::commit()
{
    errno = 0;
    const bool flushed = std::fflush(m_Stream) == 0 && !std::ferror(m_Stream);
    int error = errno;
    const bool closed = std::fclose(m_Stream) == 0;
    m_Stream = nullptr;
    if (flushed && !closed)
        error = errno;
    if (!flushed || !closed)
        fail(error != 0 ? error : EIO);
    if (m_Unnamed >= 0) {
        const int named = UnnamedFile::name(m_Unnamed, m_Target, m_TempTemplate);
        ::close(m_Unnamed);
        m_Unnamed = -1;
        if (named != 0)
            fail(named);
    } else if (!m_TempPath.empty()) {
        int renameError = 0;
        const bool renamed = TemporaryFiles::settle(m_TempPath, [&] {
            const bool done = ::rename(m_TempPath.c_str(), m_Target.c_str()) == 0;
            renameError = errno;
            return done;
        });
        if (!renamed)
            fail(renameError);
        m_TempPath.clear();
    }
    m_Committed = true;
}

} // namespace lxhost
