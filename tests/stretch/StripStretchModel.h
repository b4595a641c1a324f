#pragma once
// An independent model of the strip stretch, worked in double precision from the effect's
// formulas, and the lxhost runs that the plug-in tests compare with it.
//
// The model follows one output column's centre back through the squeeze and the trim to
// the strip under it and the texture coordinate there; a column whose centre no strip
// covers is transparent black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "KeyAssignment.h"
#include "LxhostRunner.h"

namespace stretchtest {

struct Model {
    double growthBase = 1.5;
    double growthScale = 0.5;
    double left = 0.0; // amounts: the page's values divided by 5
    double right = 0.0;
    int protectedStrip = 9;
    double trim = 0.0;
    double squeeze = 1.0;

    double growth(int j) const { return (std::pow(growthBase, j) - 1.0) * growthScale; }

    double edge(int k, double width) const
    {
        const double even = width * k / 20.0;
        return k <= protectedStrip ? even - left * growth(protectedStrip - k)
                                   : even + right * growth(k - protectedStrip - 1);
    }

    // Where the centre of output column x samples the input, in texels from the picture's
    // left edge (s x width); nothing when no strip covers it. A centre within a hundredth
    // of a pixel of the drawing's outer edges could fall either way: it is reported as
    // undecided.
    struct Sample {
        bool covered = false;
        bool undecided = false;
        double texel = 0.0;
    };
    Sample sample(int x, double width) const
    {
        const double drawn = (x + 0.5 - width / 2.0) / squeeze; // before the squeeze
        const double r = drawn - trim + width / 2.0;            // from the unshifted left edge
        const double first = edge(0, width), last = edge(20, width);
        Sample s;
        if (std::abs(r - first) * squeeze < 0.01 || std::abs(r - last) * squeeze < 0.01) {
            s.undecided = true;
            return s;
        }
        for (int k = 0; k < 20; ++k) {
            const double a = edge(k, width), b = edge(k + 1, width);
            if (r >= a && r < b) {
                s.covered = true;
                s.texel = (k + (r - a) / (b - a)) / 20.0 * width;
                return s;
            }
        }
        return s;
    }
};

// An 8-bit BGRA frame.
struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;

    Frame(int w, int h) : width(w), height(h), bytes(static_cast<size_t>(w) * h * 4) {}
    uint8_t* at(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

// Opaque columns whose red is the column number and whose green falls from 255: linear
// filtering of it gives back the sampled position.
inline Frame rampFrame(int width, int height)
{
    Frame f(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = f.at(x, y);
            p[0] = static_cast<uint8_t>(40 + y);
            p[1] = static_cast<uint8_t>(255 - x);
            p[2] = static_cast<uint8_t>(x);
            p[3] = 255;
        }
    return f;
}

// Opaque pixels of seeded random colour.
inline Frame randomFrame(int width, int height, unsigned seed)
{
    Frame f(width, height);
    std::mt19937 random(seed);
    for (size_t i = 0; i < f.bytes.size(); ++i)
        f.bytes[i] = (i % 4 == 3) ? 255 : static_cast<uint8_t>(random() & 0xFF);
    return f;
}

// One frame through lxhost: the plug-in, its page built, the assignments applied. The
// rendered frame, or an empty one (with a test failure) when lxhost failed.
inline Frame renderThrough(const std::string& plugin, const Frame& input, const std::vector<std::string>& sets)
{
    std::string arguments = "--input - --size " + std::to_string(input.width) + "x" + std::to_string(input.height);
    for (const std::string& set : sets)
        arguments += " --set " + set;
    const lxtest::LxhostFrames run = lxtest::LxhostRunner().renderFrames(plugin, arguments, input.text());
    Frame out(input.width, input.height);
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.frames.size(), out.bytes.size()) << run.log;
    if (run.status != 0 || run.frames.size() != out.bytes.size())
        return Frame(0, 0);
    out.bytes = run.frames;
    return out;
}

} // namespace stretchtest

namespace stretchtest {

// The render of rampFrame(width, height) against the model: covered columns sample the
// ramp at the model's position (within one level; the ramp's red is the texel number, held
// at the edge texels beyond the picture), the others are transparent black.
inline void expectRampMatches(const Frame& out, const Model& model, const std::string& label)
{
    const double width = out.width;
    int mismatches = 0;
    for (int x = 0; x < out.width && mismatches < 8; ++x) {
        const Model::Sample s = model.sample(x, width);
        if (s.undecided)
            continue;
        for (int y = 0; y < out.height; ++y) {
            const uint8_t* p = out.at(x, y);
            if (!s.covered) {
                const bool clear = p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0;
                EXPECT_TRUE(clear) << label << ": column " << x << " is not transparent black";
                mismatches += clear ? 0 : 1;
                continue;
            }
            const double red = std::clamp(s.texel - 0.5, 0.0, width - 1.0);
            const bool near = std::abs(p[2] - red) <= 1.0 && std::abs(p[1] - (255.0 - red)) <= 1.0 && p[0] == 40 + y &&
                              p[3] == 255;
            EXPECT_TRUE(near) << label << ": column " << x << " row " << y << " has red " << int(p[2]) << " green "
                              << int(p[1]) << " blue " << int(p[0]) << " alpha " << int(p[3])
                              << ", the model samples texel " << s.texel;
            mismatches += near ? 0 : 1;
        }
    }
}

} // namespace stretchtest
