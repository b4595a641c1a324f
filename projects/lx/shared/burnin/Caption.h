#pragma once
// One line or block of burnt-in text: an optional box of the text's measured size, a shadow copy, then the text,
// each copy at its own offset from the origin, drawn anti-aliased (text-rendering hint 4) at a point without a
// string format. The burn-ins' time codes, names and clip details are all drawn this way and differ only in
// colours and offsets.
#include <string>

#include <lx2d/Color.h>
#include <lx2d/Font.h>
#include <lx2d/Geometry.h>
#include <lx2d/Graphics.h>

namespace allplugins {

struct CaptionStyle {
    bool boxed = true;
    lx2d::ARGB box = 0xFF000000;
    lx2d::ARGB shadow = 0xFF000000;
    lx2d::PointF shadowOffset{1.0f, 1.0f};
    lx2d::ARGB text = 0xFFFFFFFF;
    lx2d::PointF textOffset{0.0f, 0.0f};
};

// The text's box at the origin as the drawing layer measures it (widest line without trailing blanks).
lx2d::RectF measureCaption(lx2d::Graphics& graphics, const std::wstring& text, const lx2d::Font& font,
                           const lx2d::PointF& origin);

// Draws the caption with its box's corner at the origin; returns the box (drawn or not).
lx2d::RectF drawCaption(lx2d::Graphics& graphics, const std::wstring& text, const lx2d::Font& font,
                        const lx2d::PointF& origin, const CaptionStyle& style);

} // namespace allplugins
