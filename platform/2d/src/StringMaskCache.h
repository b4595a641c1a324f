#pragma once
// The coverage masks of the strings a thread drew last, kept by everything that decides them: the text, the font,
// the origin, the device transform, the target's size (the mask is cut to it) and one bit or anti-aliased. A
// burn-in draws the same captions at the same places frame after frame; laying out and filling each string's mask
// again every frame costs close to half of the metadata overlay's time (with the laid-out text and font metrics
// kept too), and a kept copy gives the very pixels the fill gives.
#include <string>

#include <cairo.h>

#include <lx2d/Geometry.h>

#include "KeptMasks.h"
#include "TextLayout.h"

namespace lx2d::detail {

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

using StringMaskCache = KeptMasks<StringMaskKey>;

} // namespace lx2d::detail
