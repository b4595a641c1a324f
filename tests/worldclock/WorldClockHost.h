#pragma once
// The world clock run by lxhost on a small flat clip at 25 frames a second, its raw frames read back, and what
// the tests read off them: the directions of the hands and the caption boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "KeyAssignment.h"
#include "LxhostRunner.h"
#include "WorldClockKeys.h"

namespace worldclocktest {

using namespace allplugins;

inline constexpr int kWidth = 720;
inline constexpr int kHeight = 420;
// The clip's colour (red, green, blue).
inline constexpr int kRed = 40, kGreen = 90, kBlue = 140;
inline constexpr double kPi = 3.14159265358979323846;

struct Pixel {
    double blue, green, red;
    double luminance() const { return 0.2126 * red + 0.7152 * green + 0.0722 * blue; }
};

struct WorldClockRun {
    int status = -1;
    std::vector<std::uint8_t> frames; // 8-bit BGRA, frames back to back
    std::string log;

    std::size_t frameCount() const { return frames.size() / frameBytes(); }
    static std::size_t frameBytes() { return std::size_t(kWidth) * kHeight * 4; }
    const std::uint8_t* at(int x, int y, std::size_t frame = 0) const
    {
        return &frames[frame * frameBytes() + (std::size_t(y) * kWidth + x) * 4];
    }
    bool untouched(int x, int y, std::size_t frame = 0) const
    {
        const std::uint8_t* p = at(x, y, frame);
        return p[0] == kBlue && p[1] == kGreen && p[2] == kRed && p[3] == 255;
    }
    // The picture between pixel centres, interpolated linearly.
    Pixel sample(double x, double y, std::size_t frame = 0) const
    {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        Pixel result{0, 0, 0};
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const double w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
                const std::uint8_t* p = at(x0 + dx, y0 + dy, frame);
                result.blue += w * p[0];
                result.green += w * p[1];
                result.red += w * p[2];
            }
        return result;
    }
};

// Renders the frames of a clip (25 frames a second unless the extra options say) with the settings given
// ("KEY=VALUE", spaces allowed).
inline WorldClockRun renderWorldClock(const std::vector<std::string>& settings, const std::string& frames = "1-1",
                                      const std::vector<std::string>& extra = {})
{
    bool rateGiven = false;
    for (const std::string& option : extra)
        rateGiven = rateGiven || option == "--fps";
    std::vector<std::string> arguments{
        "render",    std::string(LX_PLUGIN_DIR) + "/Lumivex_LXWorldClock.so",
        "--input",   "solid:" + std::to_string(kRed) + "," + std::to_string(kGreen) + "," + std::to_string(kBlue),
        "--size",    std::to_string(kWidth) + "x" + std::to_string(kHeight),
        "--frames",  frames,
        "--threads", "2",
        "--output",  "-"};
    if (!rateGiven)
        arguments.insert(arguments.end(), {"--fps", "25"});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    for (const std::string& s : settings) {
        arguments.push_back("--set");
        arguments.push_back(s);
    }
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(arguments);
    return WorldClockRun{run.status, std::vector<std::uint8_t>(run.out.begin(), run.out.end()), run.err};
}

// Directions (degrees clockwise from 12 o'clock) of the dark runs on a circle around the centre: where hands of a
// light face cross it. Each run is given by its darkness-weighted middle.
inline std::vector<double> darkDirections(const WorldClockRun& run, double cx, double cy, double radius,
                                          std::size_t frame = 0)
{
    constexpr int kSteps = 1440;
    std::vector<double> darkness(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        const double a = i * 2.0 * kPi / kSteps;
        const double lum = run.sample(cx + radius * std::sin(a), cy - radius * std::cos(a), frame).luminance();
        darkness[i] = lum < 128.0 ? 128.0 - lum : 0.0;
    }
    // Start from a light step, so no run is split at the seam.
    int start = 0;
    while (start < kSteps && darkness[start] > 0)
        ++start;
    std::vector<double> directions;
    double weight = 0, moment = 0;
    for (int k = 1; k <= kSteps; ++k) {
        const int i = (start + k) % kSteps;
        const double unwrapped = start + k; // keeps a run that crosses 12 o'clock in one piece
        if (darkness[i] > 0) {
            weight += darkness[i];
            moment += darkness[i] * unwrapped;
        } else if (weight > 0) {
            directions.push_back(std::fmod(moment / weight * 360.0 / kSteps, 360.0));
            weight = moment = 0;
        }
    }
    return directions;
}

// The signed difference of two directions, in -180 to 180 degrees.
inline double angleBetween(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

// Whether the directions are the expected ones, each within the tolerance, in any order.
inline ::testing::AssertionResult directionsAre(std::vector<double> found, std::vector<double> expected,
                                                double tolerance)
{
    std::string text;
    for (double d : found)
        text += std::to_string(d) + " ";
    if (found.size() != expected.size())
        return ::testing::AssertionFailure() << "found directions " << text;
    for (double e : expected) {
        bool matched = false;
        for (double& f : found)
            if (!std::isnan(f) && std::abs(angleBetween(f, e)) <= tolerance) {
                f = NAN;
                matched = true;
                break;
            }
        if (!matched)
            return ::testing::AssertionFailure() << "no direction near " << e << " among " << text;
    }
    return ::testing::AssertionSuccess();
}

} // namespace worldclocktest
