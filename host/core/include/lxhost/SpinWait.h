#pragma once
// A short busy wait before a thread blocks. Here a thread asleep on a futex takes tens of
// microseconds to run again once woken (the waker's system call and the sleeper's
// rescheduling), as long as a band of a small frame's whole pass, and a worker whose core
// went idle about a hundred; the host's workers and the threads waiting on them poll first,
// so that the passes of a frame hand work over without a system call. The poll outlasts
// the gaps between a frame's passes (the render thread's own steps, a tenth of a
// millisecond or so): a much shorter poll leaves the workers asleep again at nearly every
// pass of a face blur's frame, each pass's bands starting late, and a much longer one gains
// nothing and spends processor time in renders that leave the workers idle. The poll gives
// the core away between rounds, so a busy machine loses little to it.
#include <chrono>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace lxhost {

// How long a thread polls before it sleeps.
inline constexpr std::chrono::microseconds kSpinBeforeSleeping{200};

// Polls ready() until it holds or the budget is spent; answers ready() at the end.
template <typename Ready>
bool spinUntil(Ready&& ready, std::chrono::nanoseconds budget = kSpinBeforeSleeping)
{
    if (ready())
        return true;
    const auto end = std::chrono::steady_clock::now() + budget;
    for (;;) {
        for (int i = 0; i < 32; ++i) {
#if defined(__x86_64__) || defined(__i386__)
            _mm_pause();
#endif
            if (ready())
                return true;
        }
        if (std::chrono::steady_clock::now() >= end)
            return ready();
        std::this_thread::yield();
    }
}

} // namespace lxhost
