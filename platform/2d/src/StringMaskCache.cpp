/*
 * Fills and compares the keys of kept string masks; the key copies the text, so it does not depend
 * on the caller's buffer afterwards.
 */
#include "StringMaskCache.h"

#include <cwchar>

namespace lx2d::detail {

void StringMaskKey::set(const wchar_t* string, int length, const FontKey& key, const PointF& origin,
                        const cairo_matrix_t& cm, int width, int height, bool oneBit)
{
    // A null string gives an empty text whatever the length.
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
    // The origin must match exactly, so a slightly moved string gets another mask.
    return x == other.x && y == other.y && targetWidth == other.targetWidth && targetHeight == other.targetHeight &&
           singleBit == other.singleBit && sameMatrix(toDevice, other.toDevice) && font == other.font &&
           text == other.text;
}

} // namespace lx2d::detail
