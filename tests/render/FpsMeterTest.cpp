// The frame-rate meter on a clock the test turns by hand.
#include <gtest/gtest.h>

#include <cstdint>

#include "FakeService.h"
#include "logging/LXLog.h"
#include "render/FpsMeter.h"

using allplugins::FpsMeter;

namespace {
// The meter's clock function holds a pointer to this object, so the clock must outlive the meter
// and stay where it is.
struct ManualClock {
    int64_t now = 0;
    FpsMeter makeMeter(int64_t frequency)
    {
        return FpsMeter([this] { return now; }, [frequency] { return frequency; });
    }
};

// Leaving the scope sets the global flag to false, whatever it was before.
struct DebugLogOn {
    DebugLogOn() { allplugins::debugLogEnabled = true; }
    ~DebugLogOn() { allplugins::debugLogEnabled = false; }
};
} // namespace

TEST(FpsMeterTest, HundredTicksAtThousandAreTenFramesASecond)
{
    lxtest::ScopedFakeService service;
    DebugLogOn debug;
    ManualClock clock;
    FpsMeter meter = clock.makeMeter(1000);
    EXPECT_DOUBLE_EQ(meter.averageRate(), 0.0); // nothing measured yet
    clock.now = 5000;
    meter.markStart();
    // 100 ticks at 1000 a second last 0.1 s, hence 10 frames a second.
    clock.now = 5100;
    meter.markEnd();
    EXPECT_DOUBLE_EQ(meter.lastRate(), 10.0);
    EXPECT_DOUBLE_EQ(meter.duration(0), 0.1);
    // An entry not yet measured reads as -1.
    EXPECT_DOUBLE_EQ(meter.duration(1), -1.0);
    EXPECT_DOUBLE_EQ(meter.averageRate(), 10.0); // empty entries do not count
    ASSERT_EQ(service->info().size(), 1u);
    EXPECT_NE(service->info()[0].find(L"FPS: 10.0 AVG: 10.0"), std::wstring::npos);
}

TEST(FpsMeterTest, AverageIsFramesOverTotalTimeAndTheRingWraps)
{
    ManualClock clock;
    FpsMeter meter = clock.makeMeter(1000);
    const int64_t durations[2] = {100, 300};
    for (int64_t ticks : durations) {
        meter.markStart();
        clock.now += ticks;
        meter.markEnd();
    }
    EXPECT_DOUBLE_EQ(meter.lastRate(), 1000.0 / 300.0);
    // Two frames in 0.1 + 0.3 s give 5 a second; averaging the two rates, 10 and 3.33, would give
    // 6.67.
    EXPECT_DOUBLE_EQ(meter.averageRate(), 2.0 / 0.4);
    // Starts at 2 because the durations above already fill entries 0 and 1; the last pass fills
    // the ring and brings the next index back to 0.
    for (int i = 2; i < FpsMeter::kRingSize; ++i) {
        meter.markStart();
        clock.now += 50;
        meter.markEnd();
    }
    EXPECT_EQ(meter.nextIndex(), 0);
    meter.markStart();
    clock.now += 200;
    meter.markEnd();
    EXPECT_EQ(meter.nextIndex(), 1);
    EXPECT_DOUBLE_EQ(meter.duration(0), 0.2); // the oldest entry was replaced
}
