#pragma once
// Coverage masks a drawing thread made, kept by a key that holds everything that decides them, so that a string or
// shape drawn again the same way takes the very pixels its fill or stroke gave instead of being rasterised again.
// Bounded: at most kMasks keys and kBytes of rows, the least recently used giving theirs up first; each kind of key
// has a cache of its own on each thread, freed with the thread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CairoCanvas.h"
#include "PixelTypes.h"

namespace lx2d::detail {

// Whether two device transforms are the same, entry by entry: a key's transform decides every point of its mask.
inline bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b)
{
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

template <class Key>
class KeptMasks {
public:
    struct Mask {
        PixelBox box;
        std::vector<std::uint8_t> coverage; // box.w bytes a row
    };
    // The thread's own cache for this kind of key.
    static KeptMasks& thread()
    {
        thread_local KeptMasks cache;
        return cache;
    }

    // The mask kept for the key, or null; valid until the thread keeps another.
    const Mask* find(const Key& key)
    {
        Entry* entry = entryOf(key);
        if (!entry)
            return nullptr;
        entry->lastUse = ++clock_;
        return entry->held ? &entry->mask : nullptr;
    }

    // The mask just drawn over its box for the key: drawn the first time it leaves its key, drawn again a copy of
    // its mask. A mask too large to keep is left out.
    void keep(const Key& key, const MaskCanvas& mask)
    {
        const PixelBox& box = mask.box();
        const std::size_t bytes = std::size_t(box.w) * std::size_t(box.h);
        if (box.empty() || bytes > kLargestMask)
            return;
        Entry* entry = entryOf(key);
        if (!entry) {
            // Seen for the first time: only the key is kept. A running time code never comes back, and keeping its
            // masks would make every frame fault in new memory for them.
            if (entries_.size() < kMasks) {
                entry = &entries_.emplace_back();
            } else {
                entry = &*std::min_element(entries_.begin(), entries_.end(),
                                           [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
                release(*entry);
            }
            entry->key = key;
            entry->lastUse = ++clock_;
            return;
        }
        // Seen again: its rows are kept, the least recently used masks giving up theirs to stay within the bytes.
        release(*entry);
        while (bytes_ + bytes > kBytes) {
            Entry* oldest = nullptr;
            for (Entry& other : entries_)
                if (other.held && (!oldest || other.lastUse < oldest->lastUse))
                    oldest = &other;
            if (!oldest)
                break;
            release(*oldest);
        }
        entry->mask.box = box;
        entry->mask.coverage.resize(bytes);
        for (int y = 0; y < box.h; ++y)
            std::memcpy(entry->mask.coverage.data() + std::size_t(y) * std::size_t(box.w), mask.row(y),
                        std::size_t(box.w));
        bytes_ += bytes;
        entry->held = true;
        entry->lastUse = ++clock_;
    }

    // Bounds: the strings and shapes of a frame's captions, shadows and boxes fit with room for those that change
    // each frame.
    static constexpr std::size_t kMasks = 64;
    static constexpr std::size_t kBytes = std::size_t(8) << 20;
    static constexpr std::size_t kLargestMask = kBytes / 8;

private:
    struct Entry {
        Key key;
        Mask mask;
        bool held = false; // the mask's rows are kept, not only its key
        std::uint64_t lastUse = 0;
    };

    Entry* entryOf(const Key& key)
    {
        for (Entry& entry : entries_)
            if (entry.key == key)
                return &entry;
        return nullptr;
    }

    // Gives back an entry's rows; its key stays.
    void release(Entry& entry)
    {
        bytes_ -= entry.mask.coverage.size();
        std::vector<std::uint8_t>().swap(entry.mask.coverage);
        entry.held = false;
    }

    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

} // namespace lx2d::detail
