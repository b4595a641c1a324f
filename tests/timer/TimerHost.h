#pragma once
// The timer plug-in run by lxhost on a small flat clip, its raw frames read back. Every run starts from a quiet
// look that pixel checks can rely on whatever the page's defaults are: the template "00:00", counting up in
// seconds from frame 10 to frame 60 at 25 frames per second, 20 pixels high on a 200 x 40 frame, the text pad
// at (-90, 10) (the text's top-left near (10, 7)), drawn directly at full opacity, the face white and nothing
// else on. Tests add what they look at; a later --set of a key wins.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FlatClipRun.h"
#include "KeyAssignment.h"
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

using TimerRun = lxtest::FlatClipRun;
using lxtest::ChangedBox;
using lxtest::changedBox;

inline constexpr std::size_t kFrameBytes = std::size_t(kWidth) * kHeight * 4;

// Renders the frames with the quiet look and then the settings given (each "KEY=VALUE", spaces allowed), and
// any further lxhost arguments, over a clip of 2000 frames.
inline TimerRun renderTimer(const std::vector<std::string>& settings, const std::string& frames,
                            const std::vector<std::string>& more = {})
{
    std::vector<std::string> all = quietLook();
    all.insert(all.end(), settings.begin(), settings.end());
    std::vector<std::string> arguments{"--length", "2000"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return lxtest::renderFlatClip(std::string(LX_PLUGIN_DIR) + "/Lumivex_LXTimer.so",
                                  {.width = kWidth, .height = kHeight, .red = kRed, .green = kGreen, .blue = kBlue},
                                  frames, all, arguments);
}

inline TimerRun renderTimerFrame(const std::vector<std::string>& settings, int frame,
                                 const std::vector<std::string>& more = {})
{
    return renderTimer(settings, std::to_string(frame) + "-" + std::to_string(frame), more);
}

} // namespace timertest
