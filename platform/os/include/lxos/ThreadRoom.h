#pragma once
// Whether the process can start more threads now. Some libraries start threads of their
// own and cannot do without one the system refuses: the software rasteriser waits for it
// for ever, the text library ends the process. A limit on the user's threads (`ulimit -u`),
// a control group's, the system's or one on the address space (each thread's stack) may
// refuse them; these answers let such a library be asked for no more than fit.
#include <mutex>

#include "torvane/Export.h"

namespace lxos {

// Whether some limit may refuse `wanted` more threads, judged from upper bounds of what is
// left that cost a few file reads (never a false "no"). Starting the threads is the exact
// answer, but it costs milliseconds on a busy machine, where threads are slow to be
// scheduled to end.
TORVANE_API bool threadLimitMayRefuse(long wanted);

// How many of `wanted` threads the process can have running at once besides those it has,
// found by starting them (with default attributes, as libraries start theirs) and letting
// them end; the slots are free again when it returns. This answers for every limit at once.
// When one was refused, refusal (if given) receives pthread_create's error code.
TORVANE_API long startableThreads(long wanted, int* refusal = nullptr);

// Bytes of address space the process may still map under its limit (`ulimit -v`), or -1
// when it has none.
TORVANE_API long long addressSpaceLeft();
// Bytes of address space a thread started with default attributes maps for its stack and
// its guard (the stack size follows the stack limit, `ulimit -s`).
TORVANE_API long long threadStackBytes();

// Room for `wanted` threads that a library call is about to start and cannot do without:
// made before the call and held across it. Where a limit may refuse them, the threads are
// started first to see that they can be (a refusal is tried again for half a second, while
// threads started a moment before may still be ending), and every such call in the process
// waits for the one before, so that none takes the room another has found.
class TORVANE_API ThreadRoom {
public:
    explicit ThreadRoom(long wanted);
    ThreadRoom(const ThreadRoom&) = delete;
    ThreadRoom& operator=(const ThreadRoom&) = delete;

    // Whether the threads can be started.
    bool ok() const { return m_Refusal == 0; }
    // pthread_create's error code for the thread that could not be started (0 when ok).
    int refusal() const { return m_Refusal; }

private:
    std::unique_lock<std::mutex> m_Lock;
    int m_Refusal = 0;
};

} // namespace lxos
