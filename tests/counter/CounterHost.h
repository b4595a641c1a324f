#pragma once
// The counter plug-in run by lxhost on a small flat clip, its raw frames read back. Every run starts from a
// quiet look that the tests' pixel checks can rely on whatever the page's defaults are: the text "~" at 0 in
// plain digits without padding, 20 pixels high on a 160 x 48 frame, its layout point at (20, 4), drawn directly
// at full opacity, the face white and nothing else on. Tests add what they look at; a later --set of a key wins.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CounterKeys.h"
#include "FlatClipRun.h"
#include "KeyAssignment.h"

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

using CounterRun = lxtest::FlatClipRun;
using lxtest::ChangedBox;
using lxtest::changedBox;

// Renders the frames with the quiet look and then the settings given (each "KEY=VALUE", spaces allowed).
inline CounterRun renderCounter(const std::vector<std::string>& settings, const std::string& frames = "1-1")
{
    std::vector<std::string> all = quietLook();
    all.insert(all.end(), settings.begin(), settings.end());
    return lxtest::renderFlatClip(std::string(LX_PLUGIN_DIR) + "/Lumivex_LXCounter.so",
                                  {.width = kWidth, .height = kHeight, .red = kRed, .green = kGreen, .blue = kBlue},
                                  frames, all);
}

} // namespace countertest
