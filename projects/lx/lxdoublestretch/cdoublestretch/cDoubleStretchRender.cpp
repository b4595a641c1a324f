#include "cDoubleStretchRender.h"

#include "DoubleStretchKeys.h"
#include "StripStretchKeys.h"

namespace allplugins {

namespace {
using namespace stripstretch;

// Growth (1.25^j - 1) x "stretchBoth" / 100. The left amount's page range is negative (a
// slider pointing left), so it is turned round. "bias5" is examined first, so a project that
// holds it together with another set button protects the other one's strip.
const StripStretchVariant kDoubleStretchVariant = {
    .growthBase = 1.25,
    .growthScaleKey = doublestretch::kStretchBoth,
    .leftAmountKey = doublestretch::kStretchLeft,
    .leftSign = -1.0f,
    .rightAmountKey = doublestretch::kStretchRight,
    .trimKey = doublestretch::kTrim,
    .protectButtons = {{kBias5, 9},
                       {kBias1, 4},
                       {kBias2, 6},
                       {kBias3, 7},
                       {kBias4, 8},
                       {kBias6, 10},
                       {kBias7, 11},
                       {kBias8, 12},
                       {kBias9, 14}},
};
} // namespace

cDoubleStretchRender::cDoubleStretchRender() : LXStripStretchRender(kDoubleStretchVariant) {}

} // namespace allplugins
