#pragma once
// The module's log channels. Lines carry the effect name as their tag and go to the
// host service of the module (dropped when the host offers none).
//   info, error:  "[LX - <effect>] <message>", split at line ends, one host line a piece
//   warning:      the same tag, the whole text as one line
//   debug:        "[LX-<effect>] <message>" as one info line, only while debug is on
#include <atomic>

namespace allplugins {

// Process-wide debug switch; off when the library loads and nothing in the suite sets it
// (a developer flips it from a debugger).
extern std::atomic<bool> debugLogEnabled;

void logInfo(const wchar_t* format, ...);
void logError(const wchar_t* format, ...);
void logWarning(const wchar_t* format, ...);
void logDebug(const wchar_t* format, ...);

// Message and tagged-line buffers hold this many characters, terminator included.
inline constexpr int kLogBufferSize = 1024;

} // namespace allplugins
