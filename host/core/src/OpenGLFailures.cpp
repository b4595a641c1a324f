#include "lxhost/OpenGLFailures.h"

#include <mutex>

namespace {
struct Record {
    std::mutex mutex;
    std::optional<std::string> first;
};

Record& record()
{
    static Record instance;
    return instance;
}
} // namespace

// Render threads may fail at once; the first one tells what went wrong.
extern "C" void lxglFailureHandler(const char* what)
{
    Record& r = record();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.first)
        r.first = what ? what : "an OpenGL call failed";
}

namespace lxhost {

std::optional<std::string> takeOpenGLFailure()
{
    Record& r = record();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::optional<std::string> taken;
    taken.swap(r.first);
    return taken;
}

} // namespace lxhost
