#pragma once
// How the host words a failed write. The system's own text for a reader that went away
// ("Broken pipe") tells an editor little; these name what happened.
#include <string>

namespace lxhost {

// The reason a write to a file failed, given its errno: a named pipe whose reader went
// away is said so, anything else is the system's reason.
std::string writeFailureReason(int error);

// The whole message for a failed write to standard output, given its errno; `what` is
// what was being written ("frames"), or empty.
std::string standardOutputFailure(int error, const std::string& what = "");

} // namespace lxhost
