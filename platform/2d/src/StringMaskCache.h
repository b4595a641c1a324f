#pragma once
// The coverage masks of the strings a thread drew last, kept by everything that decides them: the text, the font,
// the origin, the device transform, the target's size (the mask is cut to it) and one bit or anti-aliased. A
// burn-in draws the same captions at the same places frame after frame; each string's mask was laid out and filled
// by Cairo again every frame, and a kept copy gives the very pixels the fill gave. Measured over 100 frames at
// 1920x1080, whole process, with the laid-out text and font metrics kept too: the metadata overlay with every row
// on takes 0.54 to 0.57 of the time it took.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

#include <lx2d/Geometry.h>

#include "PixelTypes.h"
#include "TextLayout.h"

namespace lx2d::detail {

class MaskCanvas;

struct StringMaskKey {
    std::wstring text; // as the layout reads it: up to the length given, or to the terminator
    FontKey font;
    float x = 0.0f, y = 0.0f;
    cairo_matrix_t toDevice{};
    int targetWidth = 0, targetHeight = 0;
    bool singleBit = false;

    void set(const wchar_t* string, int length, const FontKey& key, const PointF& origin, const cairo_matrix_t& cm,
             int width, int height, bool oneBit);
    bool operator==(const StringMaskKey& other) const;
};

class StringMaskCache {
public:
    struct Mask {
        PixelBox box;
        std::vector<std::uint8_t> coverage; // box.w bytes a row
    };
    // The thread's own cache.
    static StringMaskCache& thread();

    // The mask kept for the key, or null; valid until the thread keeps another.
    const Mask* find(const StringMaskKey& key);
    // The mask just drawn over its box for the key: a string drawn the first time leaves its key, drawn again a
    // copy of its mask. A mask too large to keep is left out.
    void keep(const StringMaskKey& key, const MaskCanvas& mask);

    // Bounds: the strings of a frame's captions, shadows included, fit with room for texts that change each frame.
    static constexpr std::size_t kMasks = 64;
    static constexpr std::size_t kBytes = std::size_t(8) << 20;
    static constexpr std::size_t kLargestMask = kBytes / 8;

private:
    struct Entry {
        StringMaskKey key;
        Mask mask;
        bool held = false; // the mask's rows are kept, not only its key
        std::uint64_t lastUse = 0;
    };
    Entry* entryOf(const StringMaskKey& key);
    // Gives back an entry's rows; its key stays.
    void release(Entry& entry);
    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

} // namespace lx2d::detail
