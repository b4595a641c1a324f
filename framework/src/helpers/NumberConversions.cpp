/*
 * Tests the range before each cast, so the cast meets only values its type can hold. The two
 * integer conversions share one template.
 */
#include "helpers/NumberConversions.h"

#include <cmath>
#include <limits>

namespace allplugins {

namespace {

template <typename Int>
Int truncated(double value)
{
    if (std::isnan(value))
        return 0;
    // The limits are powers of two (less one above), so the comparison with doubles is exact.
    if (value <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    // The negated minimum is used because the 64-bit maximum, 2^63 - 1, has no exact double.
    if (value >= -static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

} // namespace

int truncToInt(double value) { return truncated<int>(value); }

std::int64_t truncToInt64(double value) { return truncated<std::int64_t>(value); }

std::uint8_t alphaByte(double value)
{
    // Written as a negation so that NaN, which fails every ordered comparison, also gives 0.
    if (!(value > 0.0))
        return 0;
    return value >= 255.0 ? 255 : static_cast<std::uint8_t>(value);
}

float heldWithin(float value, float minimum, float maximum, float fallback)
{
    // NaN would pass both comparisons below and be returned unchanged.
    if (std::isnan(value))
        return fallback;
    return value < minimum ? minimum : (value > maximum ? maximum : value);
}

} // namespace allplugins
