#pragma once
// Pictures whose every pixel says where it came from (blue 4x, green 4y, red a tag of the
// picture, opaque), written as PNG files for lxhost, and the raw frames lxhost renders
// from them. Blue and green are linear in x and y, so a bilinear sample between pixels
// reads back the fractional position it was taken at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "LxhostRunner.h"
#include "TemporaryFolder.h"
#include "lxhost/PngCodec.h"

namespace geometrytest {

inline constexpr int kCoordinateStep = 4;

// The picture's pixel (x, y) as blue, green, red, alpha.
struct Bgra {
    double b, g, r, a;
};

inline Bgra coordinateColour(double x, double y, int tag)
{
    return {kCoordinateStep * x, kCoordinateStep * y, double(tag), 255};
}

inline std::string writeCoordinatePicture(const lxtest::TemporaryFolder& folder, const std::string& name, int width,
                                          int height, int tag)
{
    lxhost::Picture picture(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Bgra c = coordinateColour(x, y, tag);
            uint8_t* p = picture.row8(y) + x * 4;
            p[0] = static_cast<uint8_t>(c.b);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.r);
            p[3] = static_cast<uint8_t>(c.a);
        }
    const std::string path = folder / name;
    lxhost::PngCodec::write(path, picture, false);
    return path;
}

// The same picture as frames 1 to `frames` of a PNG sequence; the pattern for --input.
inline std::string writeCoordinateSequence(const lxtest::TemporaryFolder& folder, const std::string& prefix, int width,
                                           int height, int tag, int frames)
{
    const std::string first = writeCoordinatePicture(folder, prefix + "_0001.png", width, height, tag);
    for (int n = 2; n <= frames; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "_%04d.png", n);
        std::filesystem::copy_file(first, folder / (prefix + name), std::filesystem::copy_options::overwrite_existing);
    }
    return folder / (prefix + "_%04d.png");
}

// A float key's value at one frame, as lxhost's --set takes a key frame.
inline std::string keyAt(const std::wstring& key, int frame, const std::string& value)
{
    std::string text(key.begin(), key.end());
    return " --set " + text + "@" + std::to_string(frame) + "=" + value;
}

// One rendered 8-bit BGRA frame.
struct RenderedFrame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;

    const unsigned char* at(int x, int y) const { return bytes.data() + (static_cast<size_t>(y) * width + x) * 4; }
    // Within `tolerance` levels of the expected colour in every channel.
    bool near(int x, int y, const Bgra& expected, double tolerance) const
    {
        const unsigned char* p = at(x, y);
        return std::fabs(p[0] - expected.b) <= tolerance && std::fabs(p[1] - expected.g) <= tolerance &&
               std::fabs(p[2] - expected.r) <= tolerance && std::fabs(p[3] - expected.a) <= tolerance;
    }
    std::string describe(int x, int y) const
    {
        const unsigned char* p = at(x, y);
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ") holds b " + std::to_string(p[0]) + " g " +
               std::to_string(p[1]) + " r " + std::to_string(p[2]) + " a " + std::to_string(p[3]);
    }
};

// Renders frames 1 to `frames` of a plug-in of the build through lxhost in one run (a
// table of cases as key frames costs one process); the test fails when lxhost does.
inline std::vector<RenderedFrame> renderFramesThroughLxhost(const std::string& deliverable, int width, int height,
                                                            int frames, const std::string& arguments)
{
    const lxtest::LxhostFrames run = lxtest::LxhostRunner().renderFrames(
        std::string(LX_PLUGIN_DIR) + "/" + deliverable + ".so",
        "--frames 1-" + std::to_string(frames) + " " + arguments);
    EXPECT_EQ(run.status, 0) << run.log;
    const size_t frameBytes = static_cast<size_t>(width) * height * 4;
    EXPECT_EQ(run.frames.size(), frameBytes * frames) << run.log;
    std::vector<RenderedFrame> rendered(static_cast<size_t>(frames), RenderedFrame{width, height, {}});
    for (int n = 0; n < frames; ++n) {
        const size_t start = std::min(run.frames.size(), frameBytes * n);
        const size_t end = std::min(run.frames.size(), start + frameBytes);
        rendered[n].bytes.assign(run.frames.begin() + start, run.frames.begin() + end);
        rendered[n].bytes.resize(frameBytes);
    }
    return rendered;
}

// Frame 1 alone.
inline RenderedFrame renderThroughLxhost(const std::string& deliverable, int width, int height,
                                         const std::string& arguments)
{
    return renderFramesThroughLxhost(deliverable, width, height, 1, arguments).front();
}

} // namespace geometrytest
