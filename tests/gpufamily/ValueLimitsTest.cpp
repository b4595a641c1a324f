// Stored values far outside a slider's range, through the lxhost command line as a user
// (or a damaged project) gives them. The GPU effects hold such a value at the end of the
// slider's range, so the frame is the one that end gives; the CPU effects convert to
// integers with saturation, where a plain cast would be undefined.
#include <gtest/gtest.h>

#include <string>

#include "LxhostRunner.h"

namespace {
using lxtest::LxhostFrames;
using lxtest::LxhostRunner;

constexpr const char* kClip = "--input bars --size 48x27 --frames 1-1";

// Named by its library's path: lxhost then loads that one library, not every plug-in to
// find the name.
LxhostFrames render(const std::string& plugin, const std::string& settings)
{
    return LxhostRunner().renderFrames(std::string(LX_PLUGIN_FOLDER) + "/" + plugin + ".so",
                                       std::string(kClip) + " " + settings);
}

TEST(ValueLimits, ValuesBeyondASliderRenderAsItsEnd)
{
    const struct {
        const char* plugin;
        const char* wild;  // the stored value outside the range
        const char* atEnd; // the same key at the end of the slider it lies beyond
    } cases[] = {
        {"Lumivex_LXgpuScanlines", "strength=11", "strength=9"},
        {"Lumivex_LXgpuScanlines", "strength=1e30", "strength=9"},
        {"Lumivex_LXgpuScanlines", "strength=-1e30", "strength=0"},
        {"Lumivex_LXgpuScanlines", "lines=1e30", "lines=400"},
        {"Lumivex_LXgpuMatrixRGB", "postGamma=0", "postGamma=0.01"},
        {"Lumivex_LXgpuMatrixRGB", "preGamma=-1e30", "preGamma=0.01"},
        {"Lumivex_LXgpuMatrixRGB", "preGamma=1e30", "preGamma=10"},
        {"Lumivex_LXgpuMatrixRGB", "cf_1=-1e30", "cf_1=-99"},
        {"Lumivex_LXgpuMatrixRGB", "cf_5=3e38", "cf_5=99"},
        {"Lumivex_LXgpuPencil", "contrast=-1e30", "contrast=50"},
        {"Lumivex_LXgpuPencil", "test=1e30", "test=100"},
        {"Lumivex_LXgpuPencil", "colorStrength=1e30", "colorStrength=500"},
        {"Lumivex_gpuBloom", "mix=-1e30", "mix=0"},
        {"Lumivex_gpuBloom", "strength=1e30", "strength=100"},
        {"Lumivex_gpuBloom", "spread=-1e30", "spread=0"},
        {"Lumivex_LXBlurFace", "maskSize=-1e30", "maskSize=0"},
        {"Lumivex_LXBlurFace", "maskSize=1e30", "maskSize=30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plugin) + " " + c.wild);
        const LxhostFrames wild = render(c.plugin, std::string("--set ") + c.wild);
        const LxhostFrames atEnd = render(c.plugin, std::string("--set ") + c.atEnd);
        ASSERT_EQ(wild.status, 0) << wild.log;
        ASSERT_EQ(atEnd.status, 0) << atEnd.log;
        ASSERT_EQ(wild.frames.size(), 48u * 27 * 4);
        EXPECT_EQ(wild.frames, atEnd.frames);
        // The value is still reported as outside the slider.
        EXPECT_NE(wild.log.find("outside the slider's range"), std::string::npos) << wild.log;
    }
}

TEST(ValueLimits, HostClearAlphaBeyondAByteIsOpaque)
{
    // The family clears with the host's "BackAlpha" when the source is off (the mosaic leaves
    // that alpha showing); a value past 255 clears as 255 does, rather than wrapping round to
    // a faint alpha (300 would be 44).
    const LxhostFrames opaque = render("Lumivex_LXgpuMosaic", "--set SourceON=false --set BackAlpha=255");
    ASSERT_EQ(opaque.status, 0) << opaque.log;
    for (const char* alpha : {"300", "1e30"}) {
        SCOPED_TRACE(alpha);
        const LxhostFrames wild = render("Lumivex_LXgpuMosaic",
                                         std::string("--set SourceON=false --set BackAlpha=") + alpha);
        ASSERT_EQ(wild.status, 0) << wild.log;
        EXPECT_EQ(wild.frames, opaque.frames);
    }
}

TEST(ValueLimits, SharpenTrimBeyondAnIntSaturatesEveryByte)
{
    // The trim is added to every sample of every channel: past an int's range it is held at
    // the end, so every byte the kernel reaches is at 255 or at 0. The high-quality 5 x 5
    // kernel leaves a border of two pixels as the input had it.
    constexpr int kWidth = 48, kHeight = 27, kReach = 2;
    const struct {
        const char* trim;
        unsigned char everyByte;
    } cases[] = {{"1e30", 255}, {"-1e30", 0}, {"3e9", 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trim);
        const LxhostFrames out = render("Lumivex_LXSharpen",
                                        std::string("--set ProcessAll=true --set trimBright=") + c.trim);
        ASSERT_EQ(out.status, 0) << out.log;
        ASSERT_EQ(out.frames.size(), size_t{kWidth} * kHeight * 4);
        int others = 0;
        for (int y = kReach; y < kHeight - kReach; ++y)
            for (int x = kReach; x < kWidth - kReach; ++x)
                for (int channel = 0; channel < 4; ++channel)
                    others += out.frames[static_cast<size_t>((y * kWidth + x) * 4 + channel)] != c.everyByte;
        EXPECT_EQ(others, 0);
    }
}

} // namespace
