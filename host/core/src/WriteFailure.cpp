#include "lxhost/WriteFailure.h"

#include <cerrno>
#include <cstring>

namespace lxhost {

std::string writeFailureReason(int error)
{
    if (error == EPIPE)
        return "the reader of the pipe closed it";
    return std::strerror(error);
}

std::string standardOutputFailure(int error, const std::string& what)
{
    if (error == EPIPE)
        return "the reader of standard output closed it";
    // Closed before lxhost started (its descriptor is then held by a read-only stand-in),
    // or opened for reading only.
    if (error == EBADF)
        return "standard output is not open for writing";
    return "cannot write " + (what.empty() ? std::string() : what + " ") +
           "to standard output: " + std::strerror(error);
}

} // namespace lxhost
