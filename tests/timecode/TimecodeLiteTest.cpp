// The light time-code burn-in through lxhost: its opaque black time-code box at 40 % across and 85 % down, its grey
// name box at (96, 993.6) of a 1080-line frame and below a smaller one, written in 8-bit RGB so that the picture's
// alpha stays as it came, its time code counted as the host's rate says, and a clip name shown as at most 99
// characters.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "BurnInHost.h"
#include "TemporaryFolder.h"

using namespace burnintest;

namespace {
const char* const kPlugin = "Lumivex_LXTimecodeLite";

bool isInput(const std::uint8_t* p, std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a)
{
    return p[0] == b && p[1] == g && p[2] == r && p[3] == a;
}
} // namespace

// 720 x 576: the box's corner at (288, 489.6), so pixel row 490 is its first (pixel centres lie on whole
// coordinates). The half-transparent input keeps its alpha under the opaque box: the output has no alpha to draw.
TEST(TimecodeLite, TheTimeCodeBoxIsOpaqueBlackAndAlphaStays)
{
    const BurnInRun run = renderBurnIn(kPlugin, 720, 576, {"--input", "solid:200,100,50,128", "--frames", "1-1"});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frames.size(), run.frameBytes());
    EXPECT_TRUE(isInput(run.pixel(289, 490), 0, 0, 0, 128));
    EXPECT_TRUE(isInput(run.pixel(287, 490), 50, 100, 200, 128));
    EXPECT_TRUE(isInput(run.pixel(289, 489), 50, 100, 200, 128));
    // The name box lies below the picture: the rows under the time code's box are untouched to the left of it.
    for (int y = 0; y < 576; ++y)
        for (int x = 0; x < 280; ++x)
            ASSERT_TRUE(isInput(run.pixel(x, y), 50, 100, 200, 128)) << x << ", " << y;
}

// 1920 x 1080: the time code's corner at (768, 918), the name's grey box at (96, 993.6), whose first pixel row is
// 994, its letters 1/6 em (7.2 pixels) in.
TEST(TimecodeLite, OnA1080LineFrameTheNameSitsInAGreyBox)
{
    const BurnInRun run = renderBurnIn(kPlugin, 1920, 1080, {"--input", "solid:200,100,50", "--frames", "1-1"});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.frames.size(), run.frameBytes());
    EXPECT_TRUE(isInput(run.pixel(769, 919), 0, 0, 0, 255));
    EXPECT_TRUE(isInput(run.pixel(767, 919), 50, 100, 200, 255));
    EXPECT_TRUE(isInput(run.pixel(97, 995), 0x58, 0x58, 0x58, 255));
    EXPECT_TRUE(isInput(run.pixel(95, 995), 50, 100, 200, 255));
    EXPECT_TRUE(isInput(run.pixel(97, 993), 50, 100, 200, 255));
}

// The same label from two starts gives the same picture: 29.97 drop-frame skips 00:01:00;00 and ;01, so two
// frames after 00:00:59;28 is 00:01:00;02. A rate that counts every label (30) lands elsewhere.
TEST(TimecodeLite, TheTimeCodeCountsAsTheRateSays)
{
    const auto at = [](const char* fps, const char* start, const char* frames) {
        return renderBurnIn(kPlugin, 720, 576,
                            {"--input", "solid:200,100,50", "--fps", fps, "--timecode", start, "--frames", frames});
    };
    const BurnInRun across = at("29.97", "00:00:59;28", "3-3");
    const BurnInRun labelled = at("29.97", "00:01:00;02", "1-1");
    const BurnInRun skipped = at("29.97", "00:01:00;04", "1-1");
    const BurnInRun nonDrop = at("30", "00:00:59:28", "3-3");
    const BurnInRun nonDropLabelled = at("30", "00:01:00:00", "1-1");
    for (const BurnInRun* run : {&across, &labelled, &skipped, &nonDrop, &nonDropLabelled}) {
        ASSERT_EQ(run->status, 0) << run->log;
        ASSERT_EQ(run->frames.size(), run->frameBytes());
    }
    EXPECT_TRUE(across.frames == labelled.frames);
    EXPECT_FALSE(across.frames == skipped.frames);
    EXPECT_TRUE(nonDrop.frames == nonDropLabelled.frames);
    EXPECT_FALSE(across.frames == nonDrop.frames);
}

// The clip's name is shown as a text of at most 99 characters: a longer name shows as its first 99. Names of
// narrow letters (about 12 pixels of the 43-pixel text) keep 99 of them on a 1080-line frame.
TEST(TimecodeLite, ALongClipNameShowsItsFirst99Characters)
{
    lxtest::TemporaryFolder folder("lxtimecodelite");
    ASSERT_FALSE(folder.path().empty());
    // A 1080-line picture from lxhost itself, through the full burn-in with nothing switched on.
    const lxtest::LxhostRun made = lxtest::LxhostRunner().run(
        {"render", std::string(LX_PLUGIN_DIR) + "/Lumivex_LXTimecode.so", "--input", "solid:200,100,50", "--size",
         "1920x1080", "--frames", "1-1", "--output", folder / "made_%04d.png"});
    ASSERT_EQ(made.status, 0) << made.err;
    const auto named = [&](const std::string& name) {
        std::filesystem::copy_file(folder / "made_0001.png", folder / (name + ".png"));
        return renderBurnIn(kPlugin, 1920, 1080, {"--input", folder / (name + ".png"), "--frames", "1-1"});
    };
    const std::string letters(99, 'i');
    const BurnInRun longer = named(letters + std::string(40, 'W'));
    const BurnInRun whole = named(letters);
    const BurnInRun shorter = named(letters.substr(0, 98));
    for (const BurnInRun* run : {&longer, &whole, &shorter}) {
        ASSERT_EQ(run->status, 0) << run->log;
        ASSERT_EQ(run->frames.size(), run->frameBytes());
    }
    EXPECT_TRUE(longer.frames == whole.frames);
    EXPECT_FALSE(whole.frames == shorter.frames);
}
