#include "lxhost/UnnamedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "lxhost/TemporaryFiles.h"

namespace lxhost {

namespace {
// The name an unnamed file can be linked through without any privilege (linkat with
// AT_EMPTY_PATH would need CAP_DAC_READ_SEARCH).
std::string throughProc(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

int linkTo(const std::string& self, const std::string& path)
{
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// The template with its last six characters drawn at random. Called with the clean-up held
// off, which also keeps callers from drawing at once.
std::string drawn(std::string pattern)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    for (size_t i = pattern.size() >= 6 ? pattern.size() - 6 : 0; i < pattern.size(); ++i)
        pattern[i] = kLetters[pick(random)];
    return pattern;
}
} // namespace

int UnnamedFile::create(const std::string& folder)
{
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::access(throughProc(fd).c_str(), F_OK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    (void)folder;
    return -1;
#endif
}

int UnnamedFile::name(int fd, const std::string& path, const std::string& temporaryTemplate)
{
    const std::string self = throughProc(fd);
    const int error = linkTo(self, path);
    if (error != EEXIST)
        return error;
    int failure = EEXIST;
    TemporaryFiles::holdingCleanUp([&] {
        // Another name drawn when one is taken, as mkstemp would; a hundred taken names in a
        // row is a folder to give up on.
        for (int attempt = 0; attempt < 100 && failure == EEXIST; ++attempt) {
            const std::string temporary = drawn(temporaryTemplate);
            failure = linkTo(self, temporary);
            if (failure != 0)
                continue;
            if (::rename(temporary.c_str(), path.c_str()) != 0) {
                failure = errno;
                ::unlink(temporary.c_str());
            }
            break;
        }
        return failure == 0;
    });
    return failure;
}

} // namespace lxhost
