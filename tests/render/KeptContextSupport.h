#pragma once
// Helpers of the kept-context tests: a body run on a render thread of its own, whose first
// OpenGL call makes the thread's context and whose end ends it; and the switch that gives
// every render call a new context for the scope's lifetime.
#include <cstdlib>
#include <functional>
#include <thread>

namespace lxtest {

inline void onNewThread(const std::function<void()>& body)
{
    std::thread thread(body);
    thread.join();
}

struct FreshContexts {
    FreshContexts() { setenv("LX_GL_FRESH_CONTEXT", "1", 1); }
    ~FreshContexts() { unsetenv("LX_GL_FRESH_CONTEXT"); }
    FreshContexts(const FreshContexts&) = delete;
    FreshContexts& operator=(const FreshContexts&) = delete;
};

} // namespace lxtest
