#include "StringMaskCache.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "CairoCanvas.h"

namespace lx2d::detail {

void StringMaskKey::set(const wchar_t* string, int length, const FontKey& key, const PointF& origin,
                        const cairo_matrix_t& cm, int width, int height, bool oneBit)
{
    if (!string)
        text.clear();
    else
        text.assign(string, length < 0 ? std::wcslen(string) : std::size_t(length));
    font = key;
    x = origin.X;
    y = origin.Y;
    toDevice = cm;
    targetWidth = width;
    targetHeight = height;
    singleBit = oneBit;
}

bool StringMaskKey::operator==(const StringMaskKey& other) const
{
    const cairo_matrix_t& a = toDevice;
    const cairo_matrix_t& b = other.toDevice;
    return x == other.x && y == other.y && targetWidth == other.targetWidth && targetHeight == other.targetHeight &&
           singleBit == other.singleBit && a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy &&
           a.x0 == b.x0 && a.y0 == b.y0 && font == other.font && text == other.text;
}

StringMaskCache& StringMaskCache::thread()
{
    thread_local StringMaskCache cache;
    return cache;
}

StringMaskCache::Entry* StringMaskCache::entryOf(const StringMaskKey& key)
{
    for (Entry& entry : entries_)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

void StringMaskCache::release(Entry& entry)
{
    bytes_ -= entry.mask.coverage.size();
    std::vector<std::uint8_t>().swap(entry.mask.coverage);
    entry.held = false;
}

const StringMaskCache::Mask* StringMaskCache::find(const StringMaskKey& key)
{
    Entry* entry = entryOf(key);
    if (!entry)
        return nullptr;
    entry->lastUse = ++clock_;
    return entry->held ? &entry->mask : nullptr;
}

void StringMaskCache::keep(const StringMaskKey& key, const MaskCanvas& mask)
{
    const PixelBox& box = mask.box();
    const std::size_t bytes = std::size_t(box.w) * std::size_t(box.h);
    if (box.empty() || bytes > kLargestMask)
        return;
    Entry* entry = entryOf(key);
    if (!entry) {
        // Seen for the first time: only the key is kept. A running time code never comes back, and keeping its
        // masks made every frame fault in new memory for them (the time-code burn-in's system time rose 13 %).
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

} // namespace lx2d::detail
