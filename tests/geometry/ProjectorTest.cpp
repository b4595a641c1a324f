// The projector through lxhost: the lamp scales red, green and blue of the whole frame by
// one brightness a frame, between the lamp minimum and full; on the frames of a jitter
// cycle the picture inside the gate region moves against its edges, by at most
// 0.991 x weave / 20 pixels on each axis; every other frame passes the picture through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CoordinatePicture.h"
#include "KeyAssignment.h"
#include "ProjectorKeys.h"

namespace geometrytest {
namespace {
namespace projector = allplugins::projector;
using lxtest::assign;

const char* const kProjector = "Lumivex_LXProjector";
constexpr int kTag = 100;

std::string set(const wchar_t* key, const std::string& value) { return " --set " + assign(key, value); }

// No flicker: the lamp's lowest brightness is full.
const std::string kSteadyLamp = set(projector::kLampMinimum, "100");

class ProjectorTest : public ::testing::Test {
protected:
    std::vector<RenderedFrame> render(int width, int height, int frames, const std::string& settings)
    {
        const std::string input = writeCoordinateSequence(folder, "in" + std::to_string(width), width, height, kTag,
                                                          frames);
        return renderFramesThroughLxhost(kProjector, width, height, frames, "--input " + input + settings);
    }

    lxtest::TemporaryFolder folder{"lumivex-projector"};
};

void expectPassedThrough(const RenderedFrame& out, int frame)
{
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            ASSERT_TRUE(out.near(x, y, coordinateColour(x, y, kTag), 0))
                << "frame " << frame << ": " << out.describe(x, y);
}

// How far the picture inside the gate region moved, read from the region's middle: a
// pixel there shows the input at its own place plus the offset (blue 4x, green 4y).
struct Shift {
    double x, y;
};
Shift shiftInRegion(const RenderedFrame& out)
{
    const int x = out.width / 2, y = out.height / 2;
    const unsigned char* p = out.at(x, y);
    return {p[0] / double(kCoordinateStep) - x, p[1] / double(kCoordinateStep) - y};
}

// Every pixel of the region's inside shows the same shift: the picture moves whole.
void expectRegionShiftedWhole(const RenderedFrame& out, const Shift& shift, int frame)
{
    // The page puts the region 5 % inside each edge; 5 more pixels keep clear of it.
    const int left = out.width / 20 + 5, right = out.width - out.width / 20 - 5;
    const int top = out.height / 20 + 5, bottom = out.height - out.height / 20 - 5;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            ASSERT_TRUE(out.near(x, y, coordinateColour(x + shift.x, y + shift.y, kTag), 1.5))
                << "frame " << frame << ": " << out.describe(x, y);
}

TEST_F(ProjectorTest, WithoutFlickerOrWeaveThePictureGoesThroughUnchanged)
{
    // Frame 5 lies in the default horizontal cycle's jitter window, frame 7 in the
    // vertical one's: a weave of 0 moves nothing there either. The odd size puts the
    // frame's centre half-way between pixels.
    for (const auto& [width, height] : {std::pair{40, 24}, std::pair{41, 25}}) {
        const std::vector<RenderedFrame> out = render(width, height, 8, kSteadyLamp + set(projector::kWeave, "0"));
        for (int n = 0; n < 8; ++n)
            expectPassedThrough(out[n], n + 1);
    }
}

TEST_F(ProjectorTest, OnlyTheFramesOfAJitterWindowMoveTheRegion)
{
    // Horizontal: still 5, jitter 1 (frames 5 and 11); vertical: still 7, jitter 1 (frame 7).
    constexpr int kFrames = 12;
    const std::vector<RenderedFrame> out = render(40, 24, kFrames,
                                                  kSteadyLamp + set(projector::kWeave, "99") +
                                                      set(projector::kStillX, "5") + set(projector::kJitterX, "1") +
                                                      set(projector::kStillY, "7") + set(projector::kJitterY, "1"));
    const double largest = 0.991 * 99 / 20;
    for (int n = 1; n <= kFrames; ++n) {
        const RenderedFrame& frame = out[n - 1];
        const bool jitterX = n % 6 == 5, jitterY = n % 8 == 7;
        if (!jitterX && !jitterY) {
            expectPassedThrough(frame, n);
            continue;
        }
        const Shift shift = shiftInRegion(frame);
        if (jitterX) {
            EXPECT_GE(shift.x, 0.001 * 99 / 20 - 0.25) << "frame " << n;
            EXPECT_LE(shift.x, largest + 0.25) << "frame " << n;
        } else {
            EXPECT_NEAR(shift.x, 0.0, 0.25) << "frame " << n;
        }
        if (jitterY)
            EXPECT_LE(shift.y, largest + 0.25) << "frame " << n;
        else
            EXPECT_NEAR(shift.y, 0.0, 0.25) << "frame " << n;
        expectRegionShiftedWhole(frame, shift, n);
    }
}

TEST_F(ProjectorTest, CyclesOfNoFramesNeverJitterAndStillZeroJittersAlways)
{
    // x: a cycle of 0 frames, then one of -2; y: still 0, so every frame jitters.
    constexpr int kFrames = 24;
    std::string cycles = kSteadyLamp + set(projector::kWeave, "99") + set(projector::kStillY, "0") +
                         set(projector::kJitterY, "1");
    for (int n = 1; n <= kFrames; ++n) {
        cycles += keyAt(projector::kStillX, n, n <= kFrames / 2 ? "0" : "-3");
        cycles += keyAt(projector::kJitterX, n, n <= kFrames / 2 ? "0" : "1");
    }
    const std::vector<RenderedFrame> out = render(40, 24, kFrames, cycles);
    double smallest = 99, largest = 0;
    for (int n = 0; n < kFrames; ++n) {
        const Shift shift = shiftInRegion(out[n]);
        EXPECT_NEAR(shift.x, 0.0, 0.25) << "frame " << n + 1;
        EXPECT_LE(shift.y, 0.991 * 99 / 20 + 0.25) << "frame " << n + 1;
        expectRegionShiftedWhole(out[n], shift, n + 1);
        smallest = std::min(smallest, shift.y);
        largest = std::max(largest, shift.y);
    }
    // Drawn afresh every frame, the offsets spread over their range: 24 shares all above
    // 0.3, or all below 0.7, of the way come about once in 5000 runs at most.
    EXPECT_LT(smallest, 0.3 * 99 / 20);
    EXPECT_GT(largest, 0.7 * 99 / 20);
}

TEST_F(ProjectorTest, TheLampFlickersBetweenItsMinimumAndFullBrightness)
{
    // A flat picture with a still gate: a frame is the colour times one brightness, which
    // lies between 0.8 + 0.2 x 0.001 and 0.8 + 0.2 x 0.991 at the lowest minimum, 80 %.
    constexpr int kFrames = 40;
    const std::vector<RenderedFrame> out = renderFramesThroughLxhost(
        kProjector, 8, 6, kFrames,
        "--input solid:250,200,100 --size 8x6" + set(projector::kLampMinimum, "80") + set(projector::kWeave, "0"));
    ASSERT_EQ(out.size(), static_cast<size_t>(kFrames));
    const double lowest = 0.8 + 0.2 * 0.001, highest = 0.8 + 0.2 * 0.991;
    double sum = 0, darkest = 1, brightest = 0;
    for (int n = 0; n < kFrames; ++n) {
        const unsigned char* first = out[n].at(0, 0);
        const double brightness = first[2] / 250.0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const unsigned char* p = out[n].at(x, y);
                EXPECT_NEAR(p[2], 250 * brightness, 0.5) << "frame " << n + 1 << ": " << out[n].describe(x, y);
                EXPECT_NEAR(p[1], 200 * brightness, 1.0) << "frame " << n + 1 << ": " << out[n].describe(x, y);
                EXPECT_NEAR(p[0], 100 * brightness, 1.0) << "frame " << n + 1 << ": " << out[n].describe(x, y);
                EXPECT_EQ(p[3], 255) << "frame " << n + 1 << ": " << out[n].describe(x, y);
            }
        EXPECT_GE(first[2], std::floor(250 * lowest)) << "frame " << n + 1;
        EXPECT_LE(first[2], std::ceil(250 * highest)) << "frame " << n + 1;
        sum += brightness;
        darkest = std::min(darkest, brightness);
        brightest = std::max(brightest, brightness);
    }
    // Uniform shares of the way average 0.496: the mean brightness 0.899, its spread over
    // 40 frames about 0.009; and the lamp does flicker.
    EXPECT_NEAR(sum / kFrames, 0.8 + 0.2 * 0.496, 0.03);
    EXPECT_LT(darkest, 0.85);
    EXPECT_GT(brightest, 0.95);
}

} // namespace
} // namespace geometrytest
