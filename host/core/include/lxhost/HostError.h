#pragma once
// A failure the host reports to the user as one line and ends the command on.
#include <stdexcept>
#include <string>

namespace lxhost {

class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace lxhost
