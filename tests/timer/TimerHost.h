#pragma once
// The timer plug-in run by lxhost on a small flat clip, its raw frames read back. Every run starts from a quiet
// look that pixel checks can rely on whatever the page's defaults are: the template "00:00", counting up in
// seconds from frame 10 to frame 60 at 25 frames per second, 20 pixels high on a 200 x 40 frame, the text pad
// at (-90, 10) (the text's top-left near (10, 7)), drawn directly at full opacity, the face white and nothing
// else on. Tests add what they look at; a later --set of a key wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "KeyAssignment.h"
#include "LxhostRunner.h"
#include "TimerKeys.h"

namespace timertest {

using namespace allplugins;

inline constexpr int kWidth = 200;
inline constexpr int kHeight = 40;
// The clip's colour, as lxhost's "solid:" takes it (red, green, blue): a sentinel that no drawing makes.
inline constexpr std::uint8_t kRed = 40, kGreen = 90, kBlue = 140;
inline constexpr int kStart = 10;
inline constexpr int kEnd = 60;
// The text pad's point in the frame: the picture centre moved by the pad, (100 - 90, 20 + 10).
inline constexpr int kPivotX = 10, kPivotY = 30;

inline std::vector<std::string> quietLook()
{
    using lxtest::assign;
    return {assign(timer::kText, "00:00"), assign(timer::kCountUp, "true"), assign(timer::kTextType, "0"),
            assign(timer::kStartTime, std::to_string(kStart)), assign(timer::kEndTime, std::to_string(kEnd)),
            assign(timer::kHoldStart, "false"), assign(timer::kHoldEnd, "false"), assign(timer::kFadeIn, "0"),
            assign(timer::kFadeOut, "0"), assign(timer::kFade, "100"), assign(timer::kWithBackground, "false"),
            // 288 lines of a 576-line picture are 20 of this frame.
            "FontHeight=288", "TextPosition.x=-90", "TextPosition.y=10", "rotation=0", "quality=true",
            "TextColor=1,1,1", "TextAlpha=255", "tFaceON=true", "tShadowON=false", "tOutlineON=false", "tBoxON=false",
            "tBorderON=false", "tBoxShadowON=false"};
}

struct TimerRun {
    int status = -1;
    std::vector<std::uint8_t> frames; // 8-bit BGRA, frames back to back
    std::string log;

    static constexpr std::size_t frameBytes() { return std::size_t(kWidth) * kHeight * 4; }
    std::size_t frameCount() const { return frames.size() / frameBytes(); }
    std::vector<std::uint8_t> frame(std::size_t index) const
    {
        const auto begin = frames.begin() + static_cast<std::ptrdiff_t>(index * frameBytes());
        return {begin, begin + static_cast<std::ptrdiff_t>(frameBytes())};
    }
    // Blue, green, red and alpha of a pixel.
    std::uint32_t bgra(int x, int y, std::size_t index = 0) const
    {
        const std::uint8_t* p = &frames[index * frameBytes() + (std::size_t(y) * kWidth + x) * 4];
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
    bool untouched(int x, int y, std::size_t index = 0) const
    {
        return bgra(x, y, index) == packed(kBlue, kGreen, kRed);
    }
    // Whether every pixel of the frame is the clip's.
    bool frameUntouched(std::size_t index) const
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!untouched(x, y, index))
                    return false;
        return true;
    }
    bool logHas(const std::string& line) const { return log.find(line + "\n") != std::string::npos; }
    static std::uint32_t packed(std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a = 255)
    {
        return std::uint32_t(b) << 24 | std::uint32_t(g) << 16 | std::uint32_t(r) << 8 | a;
    }
};

// Renders the frames with the quiet look and then the settings given (each "KEY=VALUE", spaces allowed), and
// any further lxhost arguments.
inline TimerRun renderTimer(const std::vector<std::string>& settings, const std::string& frames,
                            const std::vector<std::string>& more = {})
{
    std::vector<std::string> arguments{
        "render",    std::string(LX_PLUGIN_DIR) + "/Lumivex_LXTimer.so",
        "--input",   "solid:" + std::to_string(kRed) + "," + std::to_string(kGreen) + "," + std::to_string(kBlue),
        "--size",    std::to_string(kWidth) + "x" + std::to_string(kHeight),
        "--length",  "2000",
        "--frames",  frames,
        "--threads", "2",
        "--output",  "-"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::vector<std::string> all = quietLook();
    all.insert(all.end(), settings.begin(), settings.end());
    for (const std::string& s : all) {
        arguments.push_back("--set");
        arguments.push_back(s);
    }
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(arguments);
    return TimerRun{run.status, std::vector<std::uint8_t>(run.out.begin(), run.out.end()), run.err};
}

inline TimerRun renderTimerFrame(const std::vector<std::string>& settings, int frame,
                                 const std::vector<std::string>& more = {})
{
    return renderTimer(settings, std::to_string(frame) + "-" + std::to_string(frame), more);
}

// Bounding box (inclusive) of the pixels of a frame that differ from the clip.
struct ChangedBox {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

inline ChangedBox changedBox(const TimerRun& run, std::size_t index = 0)
{
    ChangedBox box;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!run.untouched(x, y, index)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

} // namespace timertest
