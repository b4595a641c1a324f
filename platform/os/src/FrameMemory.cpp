#include "lxos/FrameMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace lxos {

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Kept free blocks: enough for the handful of frames a render holds at 4K and 16 bits
// (66 MiB each), few enough that an idle host does not sit on much.
constexpr std::size_t kKeptBytesLimit = std::size_t{256} << 20;
constexpr std::size_t kKeptBlocksLimit = 8;

std::size_t mappedSize(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

struct KeptBlock {
    void* block;
    std::size_t size;
};

struct KeptBlocks {
    std::mutex mutex;
    std::vector<KeptBlock> blocks;
    std::size_t bytes = 0;
};

KeptBlocks& kept()
{
    // Never destroyed: blocks may be freed by static destructors of other libraries.
    static auto* blocks = new KeptBlocks;
    return *blocks;
}

// A fresh mapping of size bytes (a multiple of 2 MiB) starting on a 2 MiB boundary: map
// one huge page more than asked and unmap the ends outside the aligned run.
void* mapAligned(std::size_t size)
{
    const std::size_t span = size + kHugePage;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t end = start + span;
    if (end > aligned + size)
        munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    // Advice only: without transparent huge pages the block is ordinary memory.
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}
} // namespace

// The sanitizer builds check every buffer's bounds on the heap's own blocks: there, all
// frame memory comes from the heap.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapOnly = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapOnly = true;
#else
constexpr bool kHeapOnly = false;
#endif
#else
constexpr bool kHeapOnly = false;
#endif

void* allocateFrameMemory(std::size_t bytes)
{
    if (kHeapOnly || bytes < kHugePage)
        return ::operator new (bytes == 0 ? 1 : bytes, std::align_val_t{64});
    const std::size_t size = mappedSize(bytes);
    {
        KeptBlocks& k = kept();
        std::lock_guard<std::mutex> lock(k.mutex);
        for (auto it = k.blocks.begin(); it != k.blocks.end(); ++it) {
            if (it->size == size) {
                void* block = it->block;
                k.bytes -= size;
                k.blocks.erase(it);
                return block;
            }
        }
    }
    return mapAligned(size);
}

void freeFrameMemory(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (kHeapOnly || bytes < kHugePage) {
        ::operator delete (block, std::align_val_t{64});
        return;
    }
    const std::size_t size = mappedSize(bytes);
    {
        KeptBlocks& k = kept();
        std::lock_guard<std::mutex> lock(k.mutex);
        if (size <= kKeptBytesLimit) {
            // Make room by giving back the oldest blocks: sizes change rarely in a render,
            // so the newest are the likeliest to be asked for again.
            while (!k.blocks.empty() && (k.blocks.size() >= kKeptBlocksLimit || k.bytes + size > kKeptBytesLimit)) {
                munmap(k.blocks.front().block, k.blocks.front().size);
                k.bytes -= k.blocks.front().size;
                k.blocks.erase(k.blocks.begin());
            }
            k.blocks.push_back({block, size});
            k.bytes += size;
            return;
        }
    }
    munmap(block, size);
}

} // namespace lxos
