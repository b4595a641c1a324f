#pragma once
// Pictures whose every pixel says where it came from (blue 4x, green 4y, red a tag of the
// picture, opaque), written as PNG files for lxhost, and the raw frames lxhost renders
// from them. Blue and green are linear in x and y, so a bilinear sample between pixels
// reads back the fractional position it was taken at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// Renders frame 1 of a plug-in of the build through lxhost; the test fails at once when
// lxhost does.
inline RenderedFrame renderThroughLxhost(const std::string& deliverable, int width, int height,
                                         const std::string& arguments)
{
    const lxtest::LxhostFrames run = lxtest::LxhostRunner().renderFrames(
        std::string(LX_PLUGIN_DIR) + "/" + deliverable + ".so", "--frames 1-1 " + arguments);
    EXPECT_EQ(run.status, 0) << run.log;
    RenderedFrame frame{width, height, run.frames};
    EXPECT_EQ(frame.bytes.size(), static_cast<size_t>(width) * height * 4) << run.log;
    frame.bytes.resize(static_cast<size_t>(width) * height * 4);
    return frame;
}

} // namespace geometrytest
