#pragma once
#include <atomic>

#include "torvane/Export.h"

namespace torvane {

// Intrusive reference count. A new object starts at 0; the first counted pointer
// makes it 1, and the release that brings it back to 0 deletes the object through
// its virtual destructor. Counts change atomically, so any thread may release.
class TORVANE_API cRefCount {
public:
    cRefCount() noexcept : m_RefCount(0) {}
    // A copied object is a new object: it starts uncounted.
    cRefCount(const cRefCount&) noexcept : m_RefCount(0) {}
    cRefCount& operator=(const cRefCount&) noexcept { return *this; }
    virtual ~cRefCount();

    void addRef() const noexcept { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept
    {
        if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    int getRefCount() const noexcept { return m_RefCount.load(std::memory_order_acquire); }

private:
    mutable std::atomic<int> m_RefCount;
};

} // namespace torvane
