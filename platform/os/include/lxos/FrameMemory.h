#pragma once
// Memory for frame-sized buffers (pictures, views, frame-sized scratch).
//
// A first touch of ordinary memory costs a page fault every 4 KiB: on the virtual
// machines we run on, about 30 ms to fault in one 1920x1080 BGRA frame, more than the
// work most effects do on it. Blocks of 2 MiB and more are therefore mapped on their own,
// aligned to 2 MiB and offered to the kernel for transparent huge pages (the same frame
// faults in in under a millisecond where the kernel grants them; where it does not, the
// block is ordinary memory). Freed blocks are kept, a bounded few, for the next request
// of the same size, so a render that frees and asks again every frame touches no new
// memory. Smaller blocks come from the C++ heap as usual.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "torvane/Export.h"

namespace lxos {

// At least bytes of memory, aligned to 64 bytes or better; throws std::bad_alloc.
TORVANE_API void* allocateFrameMemory(std::size_t bytes);
// Gives back a block from allocateFrameMemory, with the size it was asked with.
TORVANE_API void freeFrameMemory(void* block, std::size_t bytes) noexcept;

// For standard containers (FrameBytes below).
template <class T>
struct FrameAllocator {
    using value_type = T;
    FrameAllocator() noexcept = default;
    template <class U>
    FrameAllocator(const FrameAllocator<U>&) noexcept
    {}
    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(allocateFrameMemory(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { freeFrameMemory(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const FrameAllocator<U>&) const noexcept
    {
        return true;
    }
};

// Bytes of a frame-sized buffer.
using FrameBytes = std::vector<std::uint8_t, FrameAllocator<std::uint8_t>>;

} // namespace lxos
