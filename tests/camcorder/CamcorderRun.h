#pragma once
// The viewfinder run by lxhost on a small flat clip, its raw frames and its log read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CamcorderKeys.h"
#include "KeyAssignment.h"
#include "LxhostRunner.h"

namespace camcordertest {

using namespace allplugins;

inline const std::string kPlugin = std::string(LX_PLUGIN_DIR) + "/Lumivex_LXCamcorder.so";

// 480 x 270 at the page's bracket settings (width 5, spread 8, length 25), worked out by hand:
//   centre (240, 135); the brackets 0.8 of the way out: offsets 192 and 108, corners at x 48 and 432, y 27 and 243;
//   arm length ((480 * 25 * 576 / 270) / 500 / 250 * 480) / 4 = 24.576, so 24 pixels;
//   half thickness 480 / 30 * 5 / 30 = 2.67, so 2 pixels; font and unit: 480 / 30 = 16 and 480 / 25 = 19.2.
inline constexpr int kWidth = 480;
inline constexpr int kHeight = 270;
inline constexpr int kLeft = 48, kRight = 432, kTop = 27, kBottom = 243;
inline constexpr int kArm = 24, kHalf = 2;

struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p)
{
    return out << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}

inline Pixel grey(int level) { return {std::uint8_t(level), std::uint8_t(level), std::uint8_t(level), 255}; }

struct CamcorderRun {
    int status = -1;
    int width = kWidth, height = kHeight;
    std::vector<std::uint8_t> frames; // 8-bit BGRA, frames back to back
    std::string log;

    std::size_t frameBytes() const { return std::size_t(width) * height * 4; }
    std::size_t frameCount() const { return frames.size() / frameBytes(); }
    Pixel at(int x, int y, std::size_t frame = 0) const
    {
        const std::uint8_t* p = &frames[frame * frameBytes() + (std::size_t(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixels of a rectangle of one frame, row by row.
    std::vector<std::uint8_t> region(int x, int y, int w, int h, std::size_t frame = 0) const
    {
        std::vector<std::uint8_t> out;
        for (int row = y; row < y + h; ++row) {
            const std::uint8_t* p = &frames[frame * frameBytes() + (std::size_t(row) * width + x) * 4];
            out.insert(out.end(), p, p + std::size_t(w) * 4);
        }
        return out;
    }
    std::vector<std::string> logLines;

    // Lines of the log that are exactly this text.
    int linesEqual(const std::string& line) const
    {
        return static_cast<int>(std::count(logLines.begin(), logLines.end(), line));
    }
};

struct RenderSetup {
    std::vector<std::string> settings{}; // "KEY=VALUE"
    std::string frames = "1-1";
    std::string input = "solid:255,255,255";
    int width = kWidth, height = kHeight;
    std::vector<std::string> more{}; // further lxhost options
};

// Renders the frames over the page's defaults and then the settings given.
inline CamcorderRun renderCamcorder(const RenderSetup& setup)
{
    std::vector<std::string> arguments{"render",   kPlugin,
                                       "--input",  setup.input,
                                       "--size",   std::to_string(setup.width) + "x" + std::to_string(setup.height),
                                       "--frames", setup.frames,
                                       "--output", "-"};
    for (const std::string& s : setup.settings) {
        arguments.push_back("--set");
        arguments.push_back(s);
    }
    arguments.insert(arguments.end(), setup.more.begin(), setup.more.end());
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(arguments);
    return CamcorderRun{run.status,   setup.width,
                        setup.height, std::vector<std::uint8_t>(run.out.begin(), run.out.end()),
                        run.err,      run.errLines()};
}

} // namespace camcordertest
