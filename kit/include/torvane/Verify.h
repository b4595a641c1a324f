#pragma once
#include "torvane/Export.h"

namespace torvane {

// Reports a failed assertion. The host executable may define
//   extern "C" bool ferroxFatalHandler(const char* message, const char* file, int line);
// returning true when it took the failure. Without a handler, or when it declines, the
// message with file and line goes to standard error and the process exits with code 1.
TORVANE_API void verifyFailed(const char* expression, const char* file, int line);

} // namespace torvane

#define TFERROXVERIFY(expression)                                                                                      \
    do {                                                                                                               \
        if (!(expression))                                                                                             \
            ::torvane::verifyFailed(#expression, __FILE__, __LINE__);                                                  \
    } while (0)
