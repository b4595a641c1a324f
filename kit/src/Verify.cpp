/*
 * Reports a failed check: the message goes first to a handler looked up in the running program,
 * and if there is none, or it returns false, to stderr before the process ends with status 1. A
 * handler that returns true lets verifyFailed return, so execution goes on after the failed check.
 */
#include "torvane/Verify.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace torvane {

namespace {
using tFatalHandler = bool (*)(const char* message, const char* file, int line);

// The host executable may offer a handler under this name.
tFatalHandler findHostHandler()
{
    // A null name stands for the main program, which stays loaded after dlclose, so the symbol
    // found remains usable.
    void* self = dlopen(nullptr, RTLD_LAZY | RTLD_NOLOAD);
    if (!self)
        return nullptr;
    void* symbol = dlsym(self, "ferroxFatalHandler");
    dlclose(self);
    return reinterpret_cast<tFatalHandler>(symbol);
}
} // namespace

void verifyFailed(const char* expression, const char* file, int line)
{
    std::string message = "TFERROXVERIFY expression \"";
    message += expression ? expression : "";
    message += "\" failed!";

    if (tFatalHandler handler = findHostHandler()) {
        if (handler(message.c_str(), file, line))
            return;
    }
    std::fprintf(stderr, "Fatal Error: %s\n%s(%d)\n", message.c_str(), file ? file : "", line);
    std::fflush(stderr);
    // Ends at once, without running static destructors or atexit handlers.
    std::_Exit(1);
}

} // namespace torvane
