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

const StringMaskCache::Mask* StringMaskCache::find(const StringMaskKey& key)
{
    for (Entry& entry : entries_)
        if (entry.key == key) {
            entry.lastUse = ++clock_;
            return &entry.mask;
        }
    return nullptr;
}

void StringMaskCache::keep(const StringMaskKey& key, const MaskCanvas& mask)
{
    const PixelBox& box = mask.box();
    const std::size_t bytes = std::size_t(box.w) * std::size_t(box.h);
    if (box.empty() || bytes > kLargestMask)
        return;
    auto leastRecent = [this] {
        return std::min_element(entries_.begin(), entries_.end(),
                                [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    };
    while (!entries_.empty() && bytes_ + bytes > kBytes) {
        const auto victim = leastRecent();
        bytes_ -= victim->mask.coverage.size();
        if (victim != entries_.end() - 1)
            *victim = std::move(entries_.back());
        entries_.pop_back();
    }
    Entry* slot = nullptr;
    if (entries_.size() < kMasks) {
        slot = &entries_.emplace_back();
    } else {
        // The least recently used mask makes room; its row store is reused.
        slot = &*leastRecent();
        bytes_ -= slot->mask.coverage.size();
    }
    slot->key = key;
    slot->mask.box = box;
    slot->mask.coverage.resize(bytes);
    for (int y = 0; y < box.h; ++y)
        std::memcpy(slot->mask.coverage.data() + std::size_t(y) * std::size_t(box.w), mask.row(y),
                    std::size_t(box.w));
    bytes_ += bytes;
    slot->lastUse = ++clock_;
}

} // namespace lx2d::detail
