#pragma once
// A burn-in plug-in run by lxhost on a small clip, its raw 8-bit BGRA frames read back.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "LxhostRunner.h"

namespace burnintest {

struct BurnInRun {
    int status = -1;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> frames; // 8-bit BGRA, frames back to back
    std::string log;

    std::size_t frameBytes() const { return std::size_t(width) * height * 4; }
    std::size_t frameCount() const { return frameBytes() ? frames.size() / frameBytes() : 0; }
    // Blue, green, red and alpha of a pixel.
    const std::uint8_t* pixel(int x, int y, int frame = 0) const
    {
        return &frames[frame * frameBytes() + (std::size_t(y) * width + x) * 4];
    }
    // The rows first .. last - 1 of a frame.
    std::vector<std::uint8_t> rows(int first, int last, int frame = 0) const
    {
        const std::uint8_t* from = pixel(0, first, frame);
        return std::vector<std::uint8_t>(from, from + std::size_t(last - first) * width * 4);
    }
};

// `lxhost render PLUGIN --output -` with the arguments given (each one argument, spaces allowed) on a clip of
// the size given; the input is fed to standard input (raw frames for "--input -").
inline BurnInRun renderBurnIn(const std::string& plugin, int width, int height, std::vector<std::string> arguments,
                              const std::string& input = "")
{
    std::vector<std::string> all{"render",    std::string(LX_PLUGIN_DIR) + "/" + plugin + ".so",
                                 "--size",    std::to_string(width) + "x" + std::to_string(height),
                                 "--threads", "2",
                                 "--output",  "-"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(all, input);
    return BurnInRun{run.status, width, height, std::vector<std::uint8_t>(run.out.begin(), run.out.end()), run.err};
}

// "--set" before each setting.
inline std::vector<std::string> withSets(std::vector<std::string> arguments, const std::vector<std::string>& sets)
{
    for (const std::string& s : sets) {
        arguments.push_back("--set");
        arguments.push_back(s);
    }
    return arguments;
}

} // namespace burnintest
