#pragma once
// A plug-in run by lxhost over a flat clip of one colour, its raw 8-bit BGRA frames read back, so that a test can
// tell which pixels the plug-in drew (every pixel it left is the clip's colour).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "LxhostRunner.h"

namespace lxtest {

struct FlatClipRun {
    int width = 0;
    int height = 0;
    std::uint8_t red = 0, green = 0, blue = 0; // the clip's colour
    int status = -1;
    std::vector<std::uint8_t> frames{}; // frames back to back
    std::string log{};

    std::size_t frameBytes() const { return std::size_t(width) * height * 4; }
    std::size_t frameCount() const { return frameBytes() ? frames.size() / frameBytes() : 0; }
    // Blue, green, red and alpha of a pixel of a frame (the first unless told), packed in that order.
    std::uint32_t bgra(int x, int y, std::size_t frame = 0) const
    {
        const std::uint8_t* p = &frames[frame * frameBytes() + (std::size_t(y) * width + x) * 4];
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
    bool untouched(int x, int y, std::size_t frame = 0) const { return bgra(x, y, frame) == packed(blue, green, red); }
    bool frameUntouched(std::size_t frame) const
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!untouched(x, y, frame))
                    return false;
        return true;
    }
    // Lines of the log that are exactly this text.
    int linesEqual(const std::string& line) const
    {
        int n = 0;
        std::size_t start = 0;
        while (start < log.size()) {
            std::size_t end = log.find('\n', start);
            if (end == std::string::npos)
                end = log.size();
            n += log.compare(start, end - start, line) == 0 ? 1 : 0;
            start = end + 1;
        }
        return n;
    }
    static std::uint32_t packed(std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a = 255)
    {
        return std::uint32_t(b) << 24 | std::uint32_t(g) << 16 | std::uint32_t(r) << 8 | a;
    }
};

// `lxhost render PLUGIN_PATH` over a clip of the size and colour of `clip` (its frames and log empty), the frames
// given ("A-B"), every setting as a --set, then the further arguments.
inline FlatClipRun renderFlatClip(const std::string& plugin, FlatClipRun clip, const std::string& frames,
                                  const std::vector<std::string>& settings, const std::vector<std::string>& more = {})
{
    std::vector<std::string> arguments{
        "render",
        plugin,
        "--input",
        "solid:" + std::to_string(clip.red) + "," + std::to_string(clip.green) + "," + std::to_string(clip.blue),
        "--size",
        std::to_string(clip.width) + "x" + std::to_string(clip.height),
        "--frames",
        frames,
        "--threads",
        "2",
        "--output",
        "-"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    for (const std::string& s : settings) {
        arguments.push_back("--set");
        arguments.push_back(s);
    }
    const LxhostRun run = LxhostRunner().run(arguments);
    clip.status = run.status;
    clip.frames.assign(run.out.begin(), run.out.end());
    clip.log = run.err;
    return clip;
}

// Bounding box (inclusive) of the pixels of a frame that differ from the clip.
struct ChangedBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

inline ChangedBox changedBox(const FlatClipRun& run, std::size_t frame = 0)
{
    ChangedBox box{run.width, run.height, -1, -1};
    for (int y = 0; y < run.height; ++y)
        for (int x = 0; x < run.width; ++x)
            if (!run.untouched(x, y, frame)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

} // namespace lxtest
