// The strobe through lxhost: which source frame each output frame holds for a few hold
// lengths (stored holds the slider does not offer among them), the last group at the end of
// the clip, the simple strobe's deinterlace, the linear and S-shaped fades on alternating
// flat frames with the fade's log lines, and the layers of the three motion modes (against
// the deinterlacing reference of HeldFrames.h).
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "HeldFrames.h"
#include "NumberedClip.h"
#include "StrobeKeys.h"

using namespace timefx;
namespace strobe = allplugins::strobe;

namespace {

const char* const kStrobe = "Lumivex_LXStrobe";

TEST(StrobeRender, TheSimpleStrobeHoldsTheFirstFrameAfterEachGroupsStart)
{
    // Output frames k*h to k*h + h - 1 show source frame k*h + 1; the last group never asks
    // for a frame past the clip. Stored holds below 2 are held at 2, fractions truncated,
    // and a hold past an int's range holds frame 1 for ever.
    const struct {
        const char* hold;
        std::vector<int> shown; // shown[n - 1]: the source frame of output frame n
    } cases[] = {
        {"4", {1, 1, 1, 5, 5, 5, 5, 9, 9, 9, 9, 13, 13}},
        {"5", {1, 1, 1, 1, 6, 6, 6, 6, 6, 11, 11, 11, 11}},
        {"2", {1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13}},
        {"2.9", {1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13}},
        {"1", {1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13}},
        {"0", {1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13}},
        {"-3", {1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13}},
        {"1e10", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"3", {1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10, 13, 13}},
        // The last frame starts a group whose first frame after it, 14, lies past the clip.
        {"13", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("hold ") + c.hold);
        const Rendered r = renderNumbered(kStrobe, 13, set(strobe::kHoldTime, c.hold));
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_EQ(r.frames.size(), c.shown.size());
        for (size_t n = 1; n <= c.shown.size(); ++n)
            EXPECT_EQ(r.frames[n - 1], heldFrame(c.shown[n - 1], Held::InterpolateKeepEven)) << "output frame " << n;
        EXPECT_FALSE(askedOutsideTheClip(r.log)) << r.log;
    }
}

TEST(StrobeRender, TheLastGroupHoldsTheClipsLastFrame)
{
    // Hold 4 over 12 frames: output frame 12 starts a group whose frame, 13, the clip lacks.
    const Rendered r = renderNumbered(kStrobe, 12, set(strobe::kHoldTime, "4"));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), 12u);
    EXPECT_EQ(r.frames[10], heldFrame(9, Held::InterpolateKeepEven));
    EXPECT_EQ(r.frames[11], heldFrame(12, Held::InterpolateKeepEven));
    EXPECT_FALSE(askedOutsideTheClip(r.log)) << r.log;
}

TEST(StrobeRender, TheSimpleStrobeDeinterlacesAsThePageChooses)
{
    const struct {
        const char* name;
        std::vector<std::string> settings;
        Held held;
    } cases[] = {
        {"sharp (page default): interpolated from the first field", {}, Held::InterpolateKeepEven},
        {"smooth: blended", set(strobe::kSmooth, "true"), Held::Blend},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rendered r = renderNumbered(kStrobe, 6, set(strobe::kHoldTime, "3") + c.settings);
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_EQ(r.frames.size(), 6u);
        EXPECT_EQ(r.frames[0], heldFrame(1, c.held));
        EXPECT_EQ(r.frames[4], heldFrame(4, c.held));
        // The simple strobe fades nothing: no fade is worked out, none is logged.
        EXPECT_EQ(r.log.find("sCurve result"), std::string::npos) << r.log;
    }
}

// A flat frame of one colour (blue, green, red), opaque.
Frame flatFrame(uint8_t blue, uint8_t green, uint8_t red)
{
    Frame f(kFrameBytes);
    for (size_t i = 0; i < kFrameBytes; i += 4) {
        f[i] = blue;
        f[i + 1] = green;
        f[i + 2] = red;
        f[i + 3] = 255;
    }
    return f;
}

const uint8_t kOdd[3] = {40, 100, 200};
const uint8_t kEven[3] = {220, 30, 10};

Frame alternatingFrame(int frame)
{
    const uint8_t* c = frame % 2 ? kOdd : kEven;
    return flatFrame(c[0], c[1], c[2]);
}

// The second layer at an opacity over the first, as 8-bit straight alpha lays it: the
// opacity as a byte a = round(255 t), each sample round((top a + bottom (255 - a)) / 255).
Frame fadedFrame(int bottomFrame, int topFrame, double opacity)
{
    const uint8_t* bottom = bottomFrame % 2 ? kOdd : kEven;
    const uint8_t* top = topFrame % 2 ? kOdd : kEven;
    const int a = static_cast<int>(std::floor(255.0 * opacity + 0.5));
    uint8_t mixed[3];
    for (int i = 0; i < 3; ++i)
        mixed[i] = static_cast<uint8_t>(std::floor((top[i] * a + bottom[i] * (255 - a)) / 255.0 + 0.5));
    return flatFrame(mixed[0], mixed[1], mixed[2]);
}

TEST(StrobeRender, InterFrameMotionFadesTheNextFrameIn)
{
    // Hold 4: output frames 4 to 7 hold source frame 5 and fade frame 6 in; frame 8 starts
    // the next hold. Linear: 0, 1/4, 2/4, 3/4; S-shaped: 0, 7/27, 20/27, 1, each logged.
    const struct {
        const char* name;
        std::vector<std::string> settings;
        double opacities[4]; // output frames 4 to 7
        std::vector<std::string> logged;
    } cases[] = {
        {"linear", set(strobe::kHoldTime, "4"), {0.0, 0.25, 0.5, 0.75}, {}},
        {"S-shaped",
         set(strobe::kHoldTime, "4") + set(strobe::kSCurve, "true"),
         {0.0, 7.0 / 27.0, 20.0 / 27.0, 1.0},
         {"sCurve result 0.000000", "sCurve result 0.259259", "sCurve result 0.740741", "sCurve result 1.000000"}},
        // A stored hold of 1 would fade by 0 / 0: it is held at 2.
        {"S-shaped, hold 1",
         set(strobe::kHoldTime, "1") + set(strobe::kSCurve, "true"),
         {0.0, 1.0, 0.0, 1.0},
         {"sCurve result 0.000000", "sCurve result 1.000000"}},
    };
    Clip clip;
    for (int f = 1; f <= 9; ++f)
        clip.frames.push_back(alternatingFrame(f));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The curve's values are information lines, shown when asked for.
        const Rendered r = renderClip(kStrobe, clip,
                                      set(strobe::kFramesMove, "true") + c.settings + std::vector<std::string>{"-v"});
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_EQ(r.frames.size(), 9u);
        const bool holdOfTwo = std::string(c.name).find("hold 1") != std::string::npos;
        for (int n = 4; n <= 7; ++n) {
            const int held = holdOfTwo ? n - n % 2 + 1 : 5;
            EXPECT_EQ(r.frames[n - 1], fadedFrame(held, held + 1, c.opacities[n - 4])) << "output frame " << n;
        }
        for (const std::string& line : c.logged)
            EXPECT_NE(r.log.find("info: [LX - Strobe] " + line + "\n"), std::string::npos) << line << "\n" << r.log;
        if (c.logged.empty()) {
            EXPECT_EQ(r.log.find("sCurve result"), std::string::npos) << r.log;
        }
    }
}

TEST(StrobeRender, TheFadeNeverReachesPastTheClip)
{
    // Hold 2, S-shaped: each hold ends on the next frame at full opacity, so output frame n
    // shows source frame n + 1; the group started by the last frame holds it with itself.
    const Rendered r = renderNumbered(
        kStrobe, 9, set(strobe::kFramesMove, "true") + set(strobe::kHoldTime, "2") + set(strobe::kSCurve, "true"));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), 9u);
    const int shown[9] = {2, 3, 4, 5, 6, 7, 8, 9, 9};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(r.frames[n - 1], numberedFrame(shown[n - 1])) << "output frame " << n;
    EXPECT_FALSE(askedOutsideTheClip(r.log)) << r.log;
}

TEST(StrobeRender, EachMotionModeDeinterlacesItsLayersFromItsFields)
{
    // Hold 2, S-shaped: output frame 4 shows the first layer of held frame 5, frame 5 the
    // second at full opacity. Inter-field motion takes the two fields of the held frame;
    // inter-frame motion takes the next frame, deinterlaced (keeping the odd rows) only
    // when asked.
    const struct {
        const char* name;
        std::vector<std::string> mode;
        Frame first, second;
    } cases[] = {
        {"inter-field (F1)", set(strobe::kFieldsMoveF1, "true"), heldFrame(5, Held::InterpolateKeepEven),
         heldFrame(5, Held::InterpolateKeepOdd)},
        {"inter-field (F2)", set(strobe::kFieldsMoveF2, "true"), heldFrame(5, Held::InterpolateKeepOdd),
         heldFrame(5, Held::InterpolateKeepEven)},
        {"inter-frame", set(strobe::kFramesMove, "true"), numberedFrame(5), numberedFrame(6)},
        {"inter-frame, deinterlaced", set(strobe::kFramesMove, "true") + set(strobe::kForceDeinterlace, "true"),
         heldFrame(5, Held::InterpolateKeepOdd), heldFrame(6, Held::InterpolateKeepOdd)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rendered r = renderNumbered(kStrobe, 6,
                                          c.mode + set(strobe::kHoldTime, "2") + set(strobe::kSCurve, "true"));
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_EQ(r.frames.size(), 6u);
        EXPECT_EQ(r.frames[3], c.first);
        EXPECT_EQ(r.frames[4], c.second);
    }
}

} // namespace
