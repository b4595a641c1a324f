// The range editing the pause and the flash share, on the flash's page over a fake parameter set, for what lxhost
// cannot hand it: stored frames and current frames at the ends of an int. The frame after the largest int and the
// frame before the smallest are held at those ends, as the sums are worked out wider; the length text keeps the
// length as read. Expected floats are the ints as a float holds them (2^31 for the largest).
#include <climits>

#include <gtest/gtest.h>

#include "FakeParameterSet.h"
#include "FakeService.h"
#include "FrameRangeKeys.h"
#include "cFlashUI.h"

using namespace lxtest;
using torvane::cPtr;
namespace range = allplugins::framerange;

namespace {

constexpr float kLargestIntAsFloat = 2147483648.0f;   // INT_MAX rounds up to 2^31
constexpr float kSmallestIntAsFloat = -2147483648.0f; // INT_MIN, exactly

class FrameRangeLimits : public ::testing::Test {
protected:
    FrameRangeLimits() { page->onSetSettings(cPtr<tplugin::iParameterSet>(params)); }

    ScopedFakeService service;
    cPtr<FakeParameterSet> params{new FakeParameterSet()};
    cPtr<allplugins::cFlashUI> page{new allplugins::cFlashUI()};
};

} // namespace

TEST_F(FrameRangeLimits, AnOutFrameBeforeTheLargestInFrameMovesToIt)
{
    for (const float start : {2147483647.0f, 2147483648.0f, 3.4e38f}) {
        SCOPED_TRACE(start);
        params->putFloat(range::kStartTime, start);
        params->putFloat(range::kEndTime, 2.0f);
        page->onParamChange(L"playFrames");
        EXPECT_EQ(params->getFloat(range::kEndTime, 0.0f), kLargestIntAsFloat);
        // 2 - 2147483647, as read before the correction.
        EXPECT_EQ(params->getString(range::kDuration, L""), L"dur. -2147483645 frames");
    }
}

TEST_F(FrameRangeLimits, ALengthBeyondAnIntIsHeldAtTheLargest)
{
    params->putFloat(range::kStartTime, -3.4e38f);
    params->putFloat(range::kEndTime, 2.0f);
    page->onParamChange(L"playFrames");
    EXPECT_EQ(params->getFloat(range::kEndTime, 0.0f), 2.0f); // already after the in frame
    // 2 - (-2147483648) = 2147483650 frames, held at 2147483647.
    EXPECT_EQ(params->getString(range::kDuration, L""), L"dur. 2147483647 frames");
}

TEST_F(FrameRangeLimits, InAndOutSetAtTheEndsOfAnIntKeepTheOtherEndThere)
{
    page->setCurrentFrame(INT_MAX);
    params->putFloat(range::kEndTime, 5.0f);
    page->onParamChange(range::kSetIn);
    EXPECT_EQ(params->getFloat(range::kStartTime, 0.0f), kLargestIntAsFloat);
    EXPECT_EQ(params->getFloat(range::kEndTime, 0.0f), kLargestIntAsFloat); // no frame after the largest
    EXPECT_EQ(params->getString(range::kDuration, L""), L"dur. 0 frames");

    page->setCurrentFrame(INT_MIN);
    params->putFloat(range::kStartTime, 5.0f);
    page->onParamChange(range::kSetOut);
    EXPECT_EQ(params->getFloat(range::kEndTime, 0.0f), kSmallestIntAsFloat);
    EXPECT_EQ(params->getFloat(range::kStartTime, 0.0f), kSmallestIntAsFloat); // none before the smallest
    EXPECT_EQ(params->getString(range::kDuration, L""), L"dur. 0 frames");
}
