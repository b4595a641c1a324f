#pragma once
// The counter plug-in run by lxhost on a small flat clip, its raw frames read back. Every run starts from a
// quiet look that the tests' pixel checks can rely on whatever the page's defaults are: the text "~" at 0 in
// plain digits without padding, 20 pixels high on a 160 x 48 frame, its layout point at (20, 4), drawn directly
// at full opacity, the face white and nothing else on. Tests add what they look at; a later --set of a key wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CounterKeys.h"
#include "KeyAssignment.h"
#include "LxhostRunner.h"

namespace countertest {

using namespace allplugins;

inline constexpr int kWidth = 160;
inline constexpr int kHeight = 48;
// The clip's colour, as lxhost's "solid:" takes it (red, green, blue).
inline constexpr std::uint8_t kRed = 40, kGreen = 90, kBlue = 140;
// FontHeight counts lines of a 576-line picture: 240 of them are 20 pixels of this frame.
inline constexpr float kTextPixels = 20.0f;
// With "TextPosition" at (-60, 0) the layout point is (160 / 2 - 60, 48 / 2 + 0 - 20) = (20, 4).
inline constexpr int kLayoutX = 20, kLayoutY = 4;

inline std::vector<std::string> quietLook()
{
    using lxtest::assign;
    return {assign(counter::kText, "~"),
            assign(counter::kCounter, "0"),
            assign(counter::kNoFormat, "true"),
            assign(counter::kPadNumbers, "0"),
            assign(counter::kFade, "100"),
            "FontHeight=240",
            "Aspect=1",
            "TextPosition.x=-60",
            "TextPosition.y=0",
            "quality=true",
            "TextColor=1,1,1",
            "TextAlpha=255",
            "tFaceON=true",
            "tShadowON=false",
            "tOutlineON=false",
            "BorderGlow=0",
            "faceGradON=false",
            "tBoxON=false",
            "tBoxBorderON=false",
            "tBoxShadowON=false"};
}

struct CounterRun {
    int status = -1;
    std::vector<std::uint8_t> frames; // 8-bit BGRA, frames back to back
    std::string log;

    std::size_t frameCount() const { return frames.size() / (std::size_t(kWidth) * kHeight * 4); }
    // Blue, green, red and alpha of a pixel of the first frame.
    std::uint32_t bgra(int x, int y) const
    {
        const std::uint8_t* p = &frames[(std::size_t(y) * kWidth + x) * 4];
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
    bool untouched(int x, int y) const { return bgra(x, y) == packed(kBlue, kGreen, kRed); }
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

// Renders the frames with the quiet look and then the settings given (each "KEY=VALUE", spaces allowed).
inline CounterRun renderCounter(const std::vector<std::string>& settings, const std::string& frames = "1-1")
{
    std::vector<std::string> arguments{
        "render",    std::string(LX_PLUGIN_DIR) + "/Lumivex_LXCounter.so",
        "--input",   "solid:" + std::to_string(kRed) + "," + std::to_string(kGreen) + "," + std::to_string(kBlue),
        "--size",    std::to_string(kWidth) + "x" + std::to_string(kHeight),
        "--frames",  frames,
        "--threads", "2",
        "--output",  "-"};
    std::vector<std::string> all = quietLook();
    all.insert(all.end(), settings.begin(), settings.end());
    for (const std::string& s : all) {
        arguments.push_back("--set");
        arguments.push_back(s);
    }
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(arguments);
    return CounterRun{run.status, std::vector<std::uint8_t>(run.out.begin(), run.out.end()), run.err};
}

// Bounding box (inclusive) of the pixels of the first frame that differ from the clip.
struct ChangedBox {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

inline ChangedBox changedBox(const CounterRun& run)
{
    ChangedBox box;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!run.untouched(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

} // namespace countertest
