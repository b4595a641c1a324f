// Stored values reach integers and bytes through saturating conversions: every double,
// NaN and infinities included, has a defined result.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "helpers/NumberConversions.h"

namespace allplugins {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberConversions, IntegersTruncateTowardZeroAndSaturate)
{
    // Casting a double outside an integer's range is undefined in C++, so the rows step just past
    // each limit. 2147483648.0 is held at 2147483647 as an int but passes unchanged in 64 bits.
    // The lowest values are written as a subtraction because their magnitude does not fit the
    // signed type before the minus is applied.
    const struct {
        double value;
        int asInt;
        std::int64_t asInt64;
    } cases[] = {
        {0.0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {2147483647.0, 2147483647, 2147483647},
        {2147483648.0, 2147483647, 2147483648LL},
        {-2147483648.0, -2147483647 - 1, -2147483648LL},
        {-2147483649.5, -2147483647 - 1, -2147483649LL},
        {1e15, 2147483647, 1000000000000000LL},
        {1e30, 2147483647, 9223372036854775807LL},
        {-1e30, -2147483647 - 1, -9223372036854775807LL - 1},
        {kInf, 2147483647, 9223372036854775807LL},
        {-kInf, -2147483647 - 1, -9223372036854775807LL - 1},
        {kNaN, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(truncToInt(c.value), c.asInt);
        EXPECT_EQ(truncToInt64(c.value), c.asInt64);
    }
}

TEST(NumberConversions, AlphaBytesClampToTheByteInsteadOfWrapping)
{
    // Fractions are dropped, not rounded: 127.6 gives 127 and 254.99 gives 254. The product 255.0
    // * 2.55 is 650.25, which would wrap to 138 in a byte and must give 255 instead.
    const struct {
        double value;
        int byte;
    } cases[] = {{-1.0, 0},           {0.0, 0},   {0.99, 0},   {127.6, 127}, {254.99, 254}, {255.0, 255},
                 {255.0 * 2.55, 255}, {1e9, 255}, {kInf, 255}, {-kInf, 0},   {kNaN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(alphaByte(c.value), c.byte);
    }
}

TEST(NumberConversions, HeldWithinKeepsInRangeValuesAndHoldsTheRest)
{
    constexpr float kFloatInf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        float held;
    } cases[] = {{0.0f, 0.0f},       {9.0f, 9.0f},
                 {4.5f, 4.5f},       {9.0001f, 9.0f},
                 {-0.5f, 0.0f},      {1e30f, 9.0f},
                 {-1e30f, 0.0f},     {kFloatInf, 9.0f},
                 {-kFloatInf, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The range is 0 to 9 with both ends included. The last argument, 1, is the result for
        // NaN, which compares false with either bound and so has no nearer end; infinities go to
        // the end on their side.
        EXPECT_EQ(heldWithin(c.value, 0.0f, 9.0f, 1.0f), c.held);
    }
}

} // namespace
} // namespace allplugins
