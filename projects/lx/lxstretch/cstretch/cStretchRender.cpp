#include "cStretchRender.h"

#include "StretchKeys.h"
#include "StripStretchKeys.h"

namespace allplugins {

namespace {
using namespace stripstretch;

// Growth (1.5^j - 1) x 0.5, and the centre button examined first: a project that holds it
// together with another set button protects the other one's strip.
const StripStretchVariant kStretchVariant = {
    .growthBase = 1.5,
    .fixedGrowthScale = 0.5,
    .leftAmountKey = stretch::kStretch,
    .leftSign = 1.0f,
    .rightAmountKey = stretch::kStretch,
    .trimKey = stretch::kTrim,
    .protectButtons = {{kBias3, 9}, {kBias1, 4}, {kBias2, 7}, {kBias4, 11}, {kBias5, 14}},
};
} // namespace

cStretchRender::cStretchRender() : LXStripStretchRender(kStretchVariant) {}

} // namespace allplugins
